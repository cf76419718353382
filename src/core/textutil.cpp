/*
 * Turns text into the program's one-line key=value form and back, evens out line ends, cuts
 * strings and prepares rich text for display. parseKeyValueLine() finds the "=" in the raw bytes
 * and hands each side to unescapeLine(). Wrapping runs in two phases, collectBreakPoints() and
 * then the loop of wrapHtml(), joined by a working copy of the text and a list of positions in it.
 * Nothing is kept between calls; nextLine() moves a position that its caller owns.
 */
#include "core/textutil.h"

#include <QDir>
#include <QList>
#include <QStringView>

namespace {

// Compared with the raw bytes between the leading blanks and the "=", before unescaping and
// trimming.
constexpr int MaxKeyLength = 400;

// The C library's white space; the file formats were defined with it.
bool isCSpace(char16_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool isDecimalDigit(QChar c)
{
    // QChar::isDigit() would also accept the digits of other scripts.
    return c >= u'0' && c <= u'9';
}

QByteArray untilNul(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

int skipCSpace(const QByteArray &line)
{
    int position = 0;
    while (position < line.size() && isCSpace(uchar(line.at(position))))
        ++position;
    return position;
}

// A Space is dropped when the line is cut there, a Slash begins the next line, and a Paragraph is
// no cut at all: its tag starts a line by itself.
enum class BreakKind { Space, Slash, Paragraph };

struct BreakPoint
{
    BreakKind kind;
    int position; // in the working copy
    int column;   // visible characters before it, from the start of the text
};

// Phase 1 of wrapHtml: the text with "<br>" turned into blanks and runs of white space into one
// blank, and the places where a line may be broken.
QString collectBreakPoints(const QString &html, QList<BreakPoint> &points)
{
    QString work;
    work.reserve(html.size());
    int column = 0;
    const int size = int(html.size());
    int i = 0;
    while (i < size) {
        const QChar c = html.at(i);
        if (c == u'<') {
            const int close = int(html.indexOf(u'>', i));
            const int end = close < 0 ? size : close + 1;
            const QStringView tag = QStringView(html).mid(i, end - i);
            if (tag == u"<br>") {
                work += u' ';
                ++column;
            } else {
                if (tag == u"<p>")
                    points.append({BreakKind::Paragraph, int(work.size()), column});
                work += tag;
            }
            i = end;
        } else if (c == u'&') {
            const int close = int(html.indexOf(u';', i));
            const int end = close < 0 ? size : close + 1;
            work += QStringView(html).mid(i, end - i);
            // An entity shows as one character, so "&amp;" adds one column but five positions;
            // that is why the two are counted apart.
            ++column;
            i = end;
        } else if (isCSpace(c.unicode())) {
            points.append({BreakKind::Space, int(work.size()), column});
            work += u' ';
            ++column;
            while (++i < size && isCSpace(html.at(i).unicode())) {
            }
        } else {
            if (c == u'/' || c == u'\\')
                points.append({BreakKind::Slash, int(work.size()), column});
            work += c;
            ++column;
            ++i;
        }
    }
    return work;
}

} // namespace

QByteArray escapeLine(const QString &text)
{
    // Escaping byte by byte works because UTF-8 never uses the codes of these three characters
    // inside a longer sequence.
    const QByteArray bytes = untilNul(text.toUtf8());
    QByteArray escaped;
    escaped.reserve(bytes.size());
    for (const char c : bytes) {
        switch (c) {
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\\':
            escaped += "\\\\";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QByteArray escapeKey(const QString &text)
{
    return escapeLine(text);
}

QString unescapeLine(const QByteArray &bytes)
{
    QByteArray plain;
    plain.reserve(bytes.size());
    // One pass takes each backslash together with the byte after it: an escaped backslash followed
    // by "n" gives a backslash and an "n", where separate replacements could read a line feed into
    // it.
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\\') {
            plain += c;
            continue;
        }
        if (++i == bytes.size())
            break;
        const char escaped = bytes.at(i);
        plain += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped;
    }
    return textUntilNul(plain);
}

bool parseKeyValueLine(const QByteArray &line, QString &key, QString &value)
{
    const int start = skipCSpace(line);
    if (start == line.size() || line.at(start) == '#') {
        key.clear();
        value.clear();
        return true;
    }
    // The first "=" splits the line, so "a=b=c" gives the key "a" and the value "b=c".
    const int equals = int(line.indexOf('=', start));
    if (equals < 0) {
        key = unescapeLine(line.mid(start)).trimmed();
        value.clear();
        return true;
    }
    const int keyLength = equals - start;
    if (keyLength < 1 || keyLength > MaxKeyLength)
        return false;
    // Trimming comes after unescaping, so an escaped line feed at either edge is lost as well.
    key = unescapeLine(line.mid(start, keyLength)).trimmed();
    value = unescapeLine(line.mid(equals + 1)).trimmed();
    return true;
}

bool isKeyValueLine(const QByteArray &line, bool &blankOrComment, bool &noKey)
{
    // The flags start as for a blank line and are cleared on the way: "ab=1" returns true with
    // both false, while "=1" and "Ab=1" return false with noKey still set.
    blankOrComment = true;
    noKey = true;
    int position = skipCSpace(line);
    if (position == line.size() || line.at(position) == '#')
        return true;
    blankOrComment = false;
    if (line.at(position) == '=')
        return false;
    for (; position < line.size(); ++position) {
        const char c = line.at(position);
        if (c == '=') {
            noKey = false;
            return true;
        }
        if (!((c >= 'a' && c <= 'z') || c == '-' || c == '/'))
            return false;
    }
    return false;
}

QByteArray toCrLf(const QByteArray &bytes)
{
    QByteArray converted;
    converted.reserve(bytes.size() + bytes.size() / 16);
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (!isLineEnd(c)) {
            converted += c;
            continue;
        }
        converted += "\r\n";
        // The LF of a pair is taken along with its CR, so "a\r\nb" keeps one line end while
        // "a\n\rb" gets two.
        if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
    }
    return converted;
}

QString textUntilNul(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? QByteArrayView(bytes) : QByteArrayView(bytes).first(nul));
}

QByteArray toLf(const QByteArray &bytes)
{
    // Most files have no carriage return at all: they are handed back without a copy.
    if (!bytes.contains('\r'))
        return bytes;
    QByteArray converted;
    converted.reserve(bytes.size());
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\r') {
            converted += c;
            continue;
        }
        converted += '\n';
        if (i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
    }
    return converted;
}

QByteArray nextLine(const QByteArray &bytes, int &position)
{
    const int size = int(bytes.size());
    // A position outside the bytes is brought back to the nearest end. Blank lines are skipped
    // together with the line ends, so an empty result can only mean the end, and a caller may loop
    // until it gets one.
    position = qBound(0, position, size);
    while (position < size && isLineEnd(bytes.at(position)))
        ++position;
    const int start = position;
    while (position < size && !isLineEnd(bytes.at(position)))
        ++position;
    return bytes.mid(start, position - start);
}

QString textAfterLast(const QString &text, const QString &separator)
{
    const qsizetype index = text.lastIndexOf(separator);
    return index < 0 ? text : text.mid(index + separator.size());
}

QString textBeforeFirst(const QString &text, const QString &separator)
{
    const qsizetype index = text.indexOf(separator);
    return index < 0 ? text : text.left(index);
}

QString textAfterFirst(const QString &text, const QString &separator)
{
    const qsizetype index = text.indexOf(separator);
    return index < 0 ? QString() : text.mid(index + separator.size());
}

QString textBeforeLast(const QString &text, const QString &separator)
{
    const qsizetype index = text.lastIndexOf(separator);
    return index < 0 ? QString() : text.left(index);
}

QString ensureEndsWith(const QString &text, QChar end)
{
    return text.endsWith(end) ? text : text + end;
}

QString capitalizeFirst(const QString &text)
{
    if (text.isEmpty() || !text.at(0).isLower())
        return text;
    QString capitalized = text;
    capitalized[0] = capitalized.at(0).toUpper();
    return capitalized;
}

QString lowerFirst(const QString &text)
{
    if (text.isEmpty() || !text.at(0).isUpper())
        return text;
    QString lowered = text;
    lowered[0] = lowered.at(0).toLower();
    return lowered;
}

int htmlTextLength(const QString &html)
{
    int length = 0;
    bool inTag = false;
    for (const QChar c : html) {
        // The closing ">" still falls into this branch and is not counted. Entities get no special
        // treatment: "&amp;" counts five here, where wrapHtml() takes it for one column.
        if (inTag)
            inTag = c != u'>';
        else if (c == u'<')
            inTag = true;
        else
            ++length;
    }
    return length;
}

// Phase 2 goes through the break points once. When a line reaches the column count at a break
// point, it is broken there or at the break point before it, whichever leaves the line closer to
// the count; a tie keeps the longer line.
QString wrapHtml(const QString &html, int columns)
{
    QList<BreakPoint> points;
    const QString work = collectBreakPoints(html, points);

    QString wrapped;
    int start = 0;
    int lineColumn = 0;
    int k = 0;
    while (k < points.size()) {
        const BreakPoint &point = points.at(k);
        if (point.kind == BreakKind::Paragraph) {
            // The point stands at the "<", so three more positions take "<p>" into the finished
            // part; the columns of the new line count from there.
            const int afterTag = point.position + 3;
            wrapped += QStringView(work).mid(start, afterTag - start);
            start = afterTag;
            lineColumn = point.column;
            ++k;
            continue;
        }
        if (point.column - lineColumn < columns) {
            ++k;
            continue;
        }
        int chosen = k;
        if (k > 0) {
            const BreakPoint &earlier = points.at(k - 1);
            // The earlier point must lie inside the current line. After a cut at a slash, start is
            // that slash itself; choosing it again would add an empty line and never move on.
            if (earlier.kind != BreakKind::Paragraph && earlier.position > start) {
                // In "aaa bbb ccc" the blanks stand at columns 3 and 7. With a count of 4 the
                // second is 3 over and the first 1 short, so the first is chosen; with 5 both are
                // 2 away and the second stays.
                const int over = point.column - lineColumn - columns;
                const int shortBy = columns - (earlier.column - lineColumn);
                if (over > shortBy)
                    chosen = k - 1;
            }
        }
        const BreakPoint &cut = points.at(chosen);
        wrapped += QStringView(work).mid(start, cut.position - start);
        wrapped += QLatin1String("<br>");
        // A blank at the break is dropped; a slash begins the next line.
        const int dropped = cut.kind == BreakKind::Space ? 1 : 0;
        start = cut.position + dropped;
        lineColumn = cut.column + dropped;
        // When the earlier point was chosen, this leads back to the point just examined, which is
        // then measured against the new line.
        k = chosen + 1;
    }
    wrapped += QStringView(work).mid(start);
    return wrapped;
}

// A backslash that is no separator would be taken for one, and broken before.
QString htmlPath(const QString &path)
{
    // Escaping comes first, or the "&" of the entities added below would be escaped too.
    const QString escaped = QDir::toNativeSeparators(path).toHtmlEscaped();
    const bool backslashSeparates = QDir::separator() == u'\\';
    QString html;
    html.reserve(escaped.size());
    for (const QChar c : escaped) {
        if (isCSpace(c.unicode()))
            html += QLatin1String("&nbsp;");
        else if (c == u'\\' && !backslashSeparates)
            html += QLatin1String("&#92;");
        else
            html += c;
    }
    return html;
}

bool isNumberText(const QString &text)
{
    // Only the characters are checked, not their order: "1,000" and "2-5" pass, and so does "--".
    for (const QChar c : text) {
        if (!isDecimalDigit(c) && c != u',' && c != u'-' && c != u'+' && c != u'.')
            return false;
    }
    return true;
}

int leadingInt(const QString &text)
{
    const int size = int(text.size());
    int i = 0;
    while (i < size && isCSpace(text.at(i).unicode()))
        ++i;
    const int start = i;
    while (i < size && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    while (i < size && isDecimalDigit(text.at(i)))
        ++i;
    // " 12abc" gives 12. toInt() takes one sign at most and only the range of int, so "--5" and
    // "99999999999" give 0.
    return QStringView(text).mid(start, i - start).toInt();
}
