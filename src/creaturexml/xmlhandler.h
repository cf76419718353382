#pragma once

#include <QString>
#include <QByteArray>
#include <QStringView>
#include <QXmlStreamReader>

// Turns the parser's callbacks into (path, value) pairs for the subclasses. The path names
// where a value belongs:
//   element text    "/Monster/Powers/MonsterPower/Name/"
//   attribute       "/Monster/HitPoints/FinalValue"
//   element close   "/Monster/Powers/MonsterPower/#end"
// Names are the qualified names of the document, case and prefix kept.
class XmlHandler
{
public:
    virtual ~XmlHandler() = default;

    bool startDocument();
    bool endDocument();
    // Attributes are handed on in document order; a false answer for one stops the parse.
    bool startElement(const QString &qName, const QXmlStreamAttributes &attributes);
    bool characters(const QString &text);
    bool endElement(const QString &qName);

    const QString &currentPath() const { return path; }

protected:
    virtual void begin() {}
    virtual void end() {}
    // False stops the parse, which then counts as failed.
    virtual bool handleValue(const QString &path, const QString &value);

    QString path;

private:
    void popPath(const QString &part);
};

// Feeds a document to an XmlHandler, the way a SAX parser would. Text that the document splits
// (CDATA blocks, entities, comments between runs of text) reaches the handler as one value. External
// entities and DTDs are never fetched.
class XmlHandlerDriver
{
public:
    // Far beyond any real creature file; a document past them is taken as malformed.
    static constexpr qsizetype MaxPathLength = 4096;
    static constexpr qsizetype MaxTextLength = 32 * 1024 * 1024;

    explicit XmlHandlerDriver(XmlHandler &handler) : m_handler(handler) {}

    // True when the document is well-formed and the handler accepted every value; endDocument
    // is called only then.
    bool parse(const QByteArray &bytes);

private:
    bool readToken(QXmlStreamReader &reader);
    bool takeText(QStringView text);
    bool flushText();

    XmlHandler &m_handler;
    QString m_text;
    qsizetype m_textSeen = 0;
};
