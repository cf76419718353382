#pragma once

#include "creaturepanel/panelstyles.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

class Creature;
class CreaturePower;
class QFrame;
class QHBoxLayout;
class QLabel;
class QWidget;

// What one row of a creature panel shows, recorded before any widget is made, so that a refresh
// that brings the same rows again can change the texts and colours of the shown widgets instead
// of making new ones.
struct PanelRow
{
    enum class Shape {
        Text,
        TwoColumns,
        Bullet,
        // The title lines beside the creature's portrait.
        PortraitHeader,
        Abilities,
        Alignment,
        GroupHeader,
        PowerTitle,
        Alias,
    };

    // Whether the widgets made for the other row can show this one.
    bool fitsWidgetsOf(const PanelRow &other) const;

    Shape shape = Shape::Text;
    Creature *creature = nullptr;
    // One style sheet per frame and one text per label, in the order the widgets are made. An
    // alias row holds each label's text and hover text.
    QStringList sheets;
    QStringList texts;
    // The whole name where the row shows it cut short (the header's name, the alias), as the tool
    // tip of the label that shows it; empty when it shows whole.
    QString nameToolTip;
    bool leftWrap = true;
    bool rightWrap = false;
    // The action code of a group header, the selection index of an alias row.
    int value = 0;
    CreaturePower *power = nullptr;
    PanelFlags flags;
    QPixmap portrait;
};

// The widgets made for one row, in the order of its record's style sheets and texts.
struct PanelRowWidgets
{
    QWidget *row = nullptr;
    QList<QFrame *> frames;
    QList<QLabel *> labels;
    QHBoxLayout *box = nullptr;
    QLabel *picture = nullptr;
};

// Records the rows of a creature panel. Every row is coloured by the scheme of the creature set
// last; every label shows the rich text it is given, so the caller escapes what came from a file.
class PanelBuilder
{
public:
    void setCreature(Creature *creature) { m_creature = creature; }
    Creature *creature() const { return m_creature; }
    const QList<PanelRow> &rows() const { return m_rows; }

    void addTextRow(PanelElement kind, PanelFlags flags, const QString &text);
    void addTwoColumnRow(PanelElement kind, PanelFlags flags, const QString &left,
                         const QString &right, bool leftWrap, bool rightWrap);
    // The bullet column keeps its width on the lines without the bullet.
    void addBulletRow(PanelElement kind, PanelFlags flags, bool bullet, const QString &text);
    // Four title lines, the first padded above and the last below.
    void addPortraitHeader(const QStringList &lines, const QPixmap &portrait);
    // Two lines of three scores.
    void addAbilities(PanelFlags flags, const QStringList &scores);
    void addAlignment(PanelFlags flags, const QString &alignment, const QString &languages);
    void addGroupHeader(const QString &title, const QString &icon, int actionCode);
    void addPowerTitle(PanelFlags flags, CreaturePower *power);
    void addAliasRow(const QString &state, const QString &stateHover, const QString &alias,
                     const QString &aliasHover, int index);
    // The tool tip of the name that the row added last shows cut short.
    void setNameToolTip(const QString &toolTip);

    // The widgets of the rows without mouse handling; the others are the display's.
    static PanelRowWidgets makeRow(const PanelRow &row);
    // A frame without contents margins in the row's first style sheet.
    static QFrame *rowFrame(const PanelRow &row, PanelRowWidgets &widgets, int index = 0);
    // Sets what differs between the row shown and the one to show, which fits its widgets.
    static void updateRow(const PanelRowWidgets &widgets, const PanelRow &shown,
                          const PanelRow &row);

    // The one label factory of the panel. Labels never follow links and offer no text
    // interaction; a label that is not rich text shows its text as it stands. A fixed width of 0
    // leaves the width free.
    static QLabel *panelLabel(const QString &text, bool wordWrap, bool richText, int fixedWidth = 0);
    static void setUpLabel(QLabel *label, bool wordWrap, bool richText);

private:
    PanelRow &addRow(PanelRow::Shape shape, PanelElement kind, PanelFlags flags,
                     const QStringList &texts);

    QList<PanelRow> m_rows;
    Creature *m_creature = nullptr;
};
