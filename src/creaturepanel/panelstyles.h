#pragma once

#include <QFlags>
#include <QString>

class Creature;

// The colours of one kind of creature's panel. Each entry opens a style-sheet rule block with a
// background and a text colour and leaves it open for the padding of the row.
struct ColourScheme
{
    QString titleBar;
    QString statBand;
    QString conditionsBand;
    QString headerBand;
    QString powerBand;
    QString powerHoverBand;
    QString powerTextBand;
    QString expendedTextBand;
    QString abilityBand;
    QString trailerBand;
};

// The kinds of rows of the creature panel; each has its colour entry and its side padding.
enum class PanelElement {
    TitleRow = 1,
    TitleGridRow = 2,
    StatRow = 3,
    ConditionsRow = 4,
    SectionHeader = 5,
    PowerTitle = 6,
    PowerText = 7,
    PowerBullet = 8,
    AbilityRow = 9,
    TrailerRow = 10,
    ExtraRow = 11,
};

enum class PanelFlag {
    PadTop = 0x100,
    PadBottom = 0x200,
    // The row belongs to a used-up power.
    Expended = 0x400,
    // The mouse is over the power's title.
    Hover = 0x800,
};
Q_DECLARE_FLAGS(PanelFlags, PanelFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(PanelFlags)

// Fills the schemes of monsters, characters and traps; until then the rows have no colours.
void initColourSchemes();

// The style sheet of one row frame, in the scheme of the creature's kind.
QString panelStyleSheet(PanelElement kind, PanelFlags flags, const Creature *creature);
