#pragma once

#include "core/objecttracker.h"

#include <QList>
#include <QString>

class KeyValueWriter;

// The damage types of a damage, ongoing damage, bonus or resistance step: either picked from the
// list of type codes or typed as free text. The codes and the text are both kept; the text is
// what the step stores and what its events carry.
class DamageType
{
public:
    enum Code {
        None = 0,
        Acid = 1,
        Cold = 2,
        Fire = 3,
        Force = 4,
        Lightning = 5,
        Necrotic = 6,
        Poison = 7,
        Psychic = 8,
        Radiant = 9,
        Thunder = 10,
    };
    static constexpr int CodeCount = 10;

    // The untranslated name of a code ("acid" ... "thunder"); empty outside 1..10.
    static QString name(int code);
    // The codes of the type names found in the text, in the order of their first appearance,
    // each at most once. Names match by their first letters, whatever their case.
    static QList<int> parse(const QString &text);
    // The names of the codes joined with ", ", each name once; codes outside 1..10 are left out.
    static QString join(const QList<int> &codes);

    bool isCustom() const { return m_custom; }
    QList<int> types() const { return m_types; }
    QString text() const { return m_text; }

    // Typed text: kept as it is, with the codes parsed from it.
    void setText(const QString &text, bool custom);
    // Picked codes: the text becomes their joined names.
    void setTypes(const QList<int> &types);
    // Switches between typed text and picked codes; neither changes.
    void setCustom(bool custom) { m_custom = custom; }

    // "custom-text" for typed text, otherwise "damage-types", with the text.
    void write(KeyValueWriter &writer) const;
    // Takes the value of either of those keys; false for any other key.
    bool readKey(const QString &key, const QString &value);

private:
    bool m_custom = false;
    QList<int> m_types;
    QString m_text;
    TrackerSlot trackerSlot{__FILE__, __LINE__};
};
