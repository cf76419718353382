/*
 * Keeps the path of the current element while a document is read, and hands each attribute, text
 * and element close to handleValue under that path. The driver gathers text in m_text and flushes
 * it before the next element opens or closes, so text arrives under the path of the element that
 * holds it. Length limits are checked before the handler sees the data.
 */
#include "creaturexml/xmlhandler.h"

#include "core/textutil.h"

#include <utility>

namespace {

// An XML name cannot contain "#", so this mark cannot be mistaken for an element or attribute.
const QString EndMark = QStringLiteral("#end");

// A SAX parser keeps namespace declarations out of the attributes it reports.
bool isNamespaceDeclaration(QStringView name)
{
    return name == u"xmlns" || name.startsWith(u"xmlns:");
}

} // namespace

bool XmlHandler::startDocument()
{
    path += QLatin1Char('/');
    begin();
    return true;
}

bool XmlHandler::endDocument()
{
    end();
    popPath(QStringLiteral("/"));
    return true;
}

bool XmlHandler::startElement(const QString &qName, const QXmlStreamAttributes &attributes)
{
    path += qName + QLatin1Char('/');
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QString name = attribute.qualifiedName().toString();
        if (isNamespaceDeclaration(name))
            continue;
        path += name;
        const bool accepted = handleValue(path, attribute.value().toString());
        // The name comes off before the answer is looked at, so the path is right again even after
        // a refusal.
        popPath(name);
        if (!accepted)
            return false;
    }
    return true;
}

bool XmlHandler::characters(const QString &text)
{
    return handleValue(path, text);
}

bool XmlHandler::endElement(const QString &qName)
{
    // The answer is ignored: a handler cannot stop the parse at an element's close.
    handleValue(path + EndMark, QString());
    popPath(qName + QLatin1Char('/'));
    return true;
}

bool XmlHandler::handleValue(const QString &, const QString &)
{
    return true;
}

void XmlHandler::popPath(const QString &part)
{
    path = textBeforeLast(path, part);
}

bool XmlHandlerDriver::parse(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    // Prefixes are kept as written: a document need not declare the namespaces it uses.
    reader.setNamespaceProcessing(false);
    m_text.clear();
    m_textSeen = 0;
    while (!reader.atEnd()) {
        if (!readToken(reader))
            return false;
    }
    return !reader.hasError();
}

bool XmlHandlerDriver::readToken(QXmlStreamReader &reader)
{
    switch (reader.readNext()) {
    case QXmlStreamReader::StartDocument:
        return m_handler.startDocument();
    case QXmlStreamReader::EndDocument:
        return flushText() && m_handler.endDocument();
    case QXmlStreamReader::StartElement: {
        if (!flushText())
            return false;
        const QString name = reader.qualifiedName().toString();
        // Bounds the nesting: a path of 4000 and a name of 95 pass, and with the slash the new
        // path is exactly 4096 long.
        if (m_handler.currentPath().size() + name.size() >= MaxPathLength)
            return false;
        for (const QXmlStreamAttribute &attribute : reader.attributes()) {
            if (!takeText(attribute.value()))
                return false;
        }
        return m_handler.startElement(name, reader.attributes());
    }
    case QXmlStreamReader::EndElement:
        return flushText() && m_handler.endElement(reader.qualifiedName().toString());
    case QXmlStreamReader::Characters:
        if (!takeText(reader.text()))
            return false;
        m_text += reader.text();
        return true;
    case QXmlStreamReader::Invalid:
        return false;
    // Comments and the like do not flush, so the text on both sides of one is joined.
    default:
        return true;
    }
}

// Counts text against the document's allowance; entity expansion can make it far larger than
// the bytes it came from.
bool XmlHandlerDriver::takeText(QStringView text)
{
    // The count runs on through the whole document, attribute values included, and exactly
    // MaxTextLength still passes.
    m_textSeen += text.size();
    return m_textSeen <= MaxTextLength;
}

bool XmlHandlerDriver::flushText()
{
    // An element without text gives no text value, only its close.
    if (m_text.isEmpty())
        return true;
    const QString text = std::exchange(m_text, QString());
    return m_handler.characters(text);
}
