#pragma once

#include "creaturepanel/panelstyles.h"

#include <QString>

class Creature;
class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;

// Adds the rows of a creature panel to its vertical box. Every row is a frame coloured by the
// scheme of the creature set last; every label shows the rich text it is given, so the caller
// escapes what came from a file.
class PanelBuilder
{
public:
    explicit PanelBuilder(QVBoxLayout *rows);

    void setCreature(Creature *creature) { m_creature = creature; }
    Creature *creature() const { return m_creature; }

    // A frame without contents margins in the row's colours; the caller fills and adds it.
    QFrame *rowFrame(PanelElement kind, PanelFlags flags) const;
    void addRow(QWidget *row);

    void addTextRow(PanelElement kind, PanelFlags flags, const QString &text);
    void addTwoColumnRow(PanelElement kind, PanelFlags flags, const QString &left,
                         const QString &right, bool leftWrap, bool rightWrap);
    // The bullet column keeps its width on the lines without the bullet.
    void addBulletRow(PanelElement kind, PanelFlags flags, bool bullet, const QString &text);
    void addWidgetRow(PanelElement kind, PanelFlags flags, QWidget *first, QWidget *second);

    // The one label factory of the panel. Labels never follow links and offer no text
    // interaction; a label that is not rich text shows its text as it stands. A fixed width of 0
    // leaves the width free.
    static QLabel *panelLabel(const QString &text, bool wordWrap, bool richText, int fixedWidth = 0);
    static void setUpLabel(QLabel *label, bool wordWrap, bool richText);

private:
    QVBoxLayout *m_rows;
    Creature *m_creature = nullptr;
};
