/*
 * Translates between damage type codes and text, and keeps both forms in step inside one object.
 * Text given to setText() is searched for abbreviations to get the codes, while codes given to
 * setTypes() are turned into names to get the text. Only the text is written out; readKey()
 * rebuilds the codes from it, and the key itself carries the custom flag.
 */
#include "powers/damagetype.h"

#include "powers/keyvalue.h"

#include <QMap>

namespace {

const char *const Names[DamageType::CodeCount] = {"acid", "cold", "fire", "force", "lightning",
                                                  "necrotic", "poison", "psychic", "radiant",
                                                  "thunder"};

// What typed text must hold for a code, by code. Force takes four letters so that the everyday
// word "for" is not read as a damage type.
const char *const Abbreviations[DamageType::CodeCount] = {"aci", "col", "fir", "forc", "lig",
                                                          "nec", "poi", "psy", "rad", "thu"};

} // namespace

QString DamageType::name(int code)
{
    if (code < 1 || code > CodeCount)
        return QString();
    return QString::fromLatin1(Names[code - 1]);
}

QList<int> DamageType::parse(const QString &text)
{
    // The map sorts by position, which puts the codes in text order instead of code order: "Fire
    // and cold" finds cold at 9 and fire at 0, and gives 3, 2.
    QMap<qsizetype, int> byPosition;
    for (int code = 1; code <= CodeCount; ++code) {
        const qsizetype position = text.indexOf(QLatin1String(Abbreviations[code - 1]), 0,
                                                Qt::CaseInsensitive);
        if (position >= 0)
            byPosition.insert(position, code);
    }
    return byPosition.values();
}

QString DamageType::join(const QList<int> &codes)
{
    QString text;
    for (int code : codes) {
        const QString typeName = name(code);
        if (typeName.isEmpty() || text.contains(typeName))
            continue;
        if (!text.isEmpty())
            text += QLatin1String(", ");
        text += typeName;
    }
    return text;
}

void DamageType::setText(const QString &text, bool custom)
{
    m_custom = custom;
    m_text = text;
    m_types = parse(text);
}

void DamageType::setTypes(const QList<int> &types)
{
    // m_custom stays as it is, so the key that write() picks does not change here.
    m_types = types;
    m_text = join(types);
}

void DamageType::write(KeyValueWriter &writer) const
{
    writer.putString(m_custom ? "custom-text" : "damage-types", m_text);
}

bool DamageType::readKey(const QString &key, const QString &value)
{
    if (key == QLatin1String("damage-types"))
        setText(value, false);
    else if (key == QLatin1String("custom-text"))
        setText(value, true);
    else
        return false;
    return true;
}
