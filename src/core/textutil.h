#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// One-line escape form of the values in the program's key=value files: line feeds, carriage
// returns and backslashes become "\n", "\r" and "\\" in the UTF-8 bytes. The text ends at its
// first NUL character.
QByteArray escapeLine(const QString &text);
// Keys and comma-joined identifiers of encounter files are escaped the same way.
QByteArray escapeKey(const QString &text);
// The reverse of escapeLine. A backslash before any other byte gives that byte; a backslash as
// the last byte is dropped.
QString unescapeLine(const QByteArray &bytes);

// Splits one key=value line. A blank or comment ("#") line gives an empty key and value. A line
// without "=" is all key. Key and value are unescaped and trimmed. Returns false, leaving key and
// value untouched, when the text before the first "=" is empty or longer than 400 bytes.
bool parseKeyValueLine(const QByteArray &line, QString &key, QString &value);

// Whether the line looks like a line of the program's own key=value section: blank, a comment,
// or a key of "a"-"z", "-" and "/" followed by "=". The flags tell which of these it was.
bool isKeyValueLine(const QByteArray &line, bool &blankOrComment, bool &noKey);

// UTF-8 bytes as text, up to their first NUL byte.
QString textUntilNul(const QByteArray &bytes);

// Every line end (CR LF, lone CR, lone LF) becomes CR LF.
QByteArray toCrLf(const QByteArray &bytes);
// CR LF and lone CR become LF.
QByteArray toLf(const QByteArray &bytes);
// The next non-empty line from the position on; the position is left on the line end that
// follows it, or at the end. Empty at the end of the bytes.
QByteArray nextLine(const QByteArray &bytes, int &position);

// Cutting at a separator (case-sensitive). Without the separator, the "After last" and
// "Before first" forms give the whole text, the other two an empty text.
QString textAfterLast(const QString &text, const QString &separator);
QString textBeforeFirst(const QString &text, const QString &separator);
QString textAfterFirst(const QString &text, const QString &separator);
QString textBeforeLast(const QString &text, const QString &separator);

QString ensureEndsWith(const QString &text, QChar end);
// Upper-cases the first character when it is a lower-case letter.
QString capitalizeFirst(const QString &text);
// Lower-cases the first character when it is an upper-case letter.
QString lowerFirst(const QString &text);

// The number of characters of rich text outside its tags; an entity counts per character.
int htmlTextLength(const QString &html);
// Rich text with "<br>" breaks at blanks or before slashes so that lines keep close to the
// given number of visible characters. Existing "<br>" tags become blanks; "<p>" starts a line.
QString wrapHtml(const QString &html, int columns);
// A file's path or name as rich text shows it: native separators, escaped, its blanks made
// non-breaking, so that no wrapping of the text splits a name; a long path may still break
// before a separator.
QString htmlPath(const QString &path);

// True when every character is a digit or one of ",-+." (so also for an empty text).
bool isNumberText(const QString &text);
// The number at the start of the text after white space and signs; 0 when there is none.
int leadingInt(const QString &text);
