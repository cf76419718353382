/*
 * Turns calls that describe a creature's panel into row records, and turns a record into widgets
 * or brings widgets already shown up to date with a newer record. The add functions append to
 * m_rows with the style sheets already worked out, so the creature has to be set before the rows
 * that take its colours. makeRow makes frames and labels in the order of the record's sheets and
 * texts, and updateRow finds them again by index alone. updateRow does not check that the two
 * records match, so fitsWidgetsOf has to be asked first.
 */
#include "creaturepanel/panelbuilder.h"

#include "core/textutil.h"
#include "creaturepanel/panellabel.h"
#include "creaturepanel/powerlabel.h"
#include "powers/creaturepower.h"
#include "widgets/dynamiclabel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Behind 10 px of side padding, a column of 15 px starts the bullet's text at 25 px, the left
// padding of a PowerText row.
constexpr int BulletWidth = 15;
constexpr int HeaderPortraitSize = 64;

// The frame's padding applies to the labels inside too (a label is a frame): they cancel it.
const QString LabelStyleSheet = QStringLiteral("QLabel { padding: 0px }");

QHBoxLayout *rowBox(QFrame *frame)
{
    auto *box = new QHBoxLayout(frame);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    return box;
}

// Appends the label in call order, which has to be the order of row.texts, because updateRow
// writes text i into label i.
QLabel *addLabel(PanelRowWidgets &widgets, const QString &text, bool wordWrap, bool richText,
                 int fixedWidth = 0)
{
    QLabel *label = PanelBuilder::panelLabel(text, wordWrap, richText, fixedWidth);
    widgets.labels << label;
    return label;
}

// The label of the row's widgets that shows its name: the alias of an alias row, else the first.
QLabel *nameLabel(const PanelRow &row, const PanelRowWidgets &widgets)
{
    return row.shape == PanelRow::Shape::Alias ? widgets.labels.last() : widgets.labels.first();
}

// Each title line gets a frame of its own, and the line number picks both its style sheet and its
// grid row.
QWidget *portraitHeader(const PanelRow &row, PanelRowWidgets &widgets)
{
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int line = 0; line < row.texts.size(); ++line) {
        QFrame *frame = PanelBuilder::rowFrame(row, widgets, line);
        auto *box = new QHBoxLayout(frame);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(addLabel(widgets, row.texts.at(line), true, true));
        grid->addWidget(frame, line, 0);
    }
    // Only the text column stretches, so spare width goes to the titles and not to the portrait.
    grid->setColumnStretch(0, 10);
    // The picture stays out of widgets.labels, which holds one label per title line; updateRow
    // reaches it through widgets.picture.
    widgets.picture = PanelBuilder::panelLabel(QString(), false, false);
    widgets.picture->setScaledContents(true);
    widgets.picture->setFixedSize(HeaderPortraitSize, HeaderPortraitSize);
    widgets.picture->setPixmap(row.portrait);
    grid->addWidget(widgets.picture, 0, 1, int(row.texts.size()), 1);
    auto *holder = new QWidget;
    holder->setContentsMargins(0, 0, 0, 0);
    // The grid was filled without a parent widget; setting it here makes the frames and the
    // picture children of the holder.
    holder->setLayout(grid);
    return holder;
}

QWidget *abilities(const PanelRow &row, PanelRowWidgets &widgets)
{
    QFrame *frame = PanelBuilder::rowFrame(row, widgets);
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Replaces the spacing between columns only; the lines stay 0 px apart.
    grid->setHorizontalSpacing(28);
    for (int i = 0; i < row.texts.size(); ++i)
        grid->addWidget(addLabel(widgets, row.texts.at(i), false, true), i / 3, i % 3);
    // Column 3 is empty and the only one that stretches, so it takes the spare width and the
    // scores stay together on the left.
    grid->setColumnStretch(3, 2);
    return frame;
}

QWidget *alignment(const PanelRow &row, PanelRowWidgets &widgets)
{
    QFrame *frame = PanelBuilder::rowFrame(row, widgets);
    auto *box = new QHBoxLayout(frame);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(16);
    box->addWidget(addLabel(widgets, row.texts.value(0), false, true));
    // Only the languages wrap and stretch; the alignment stays on one line.
    box->addWidget(addLabel(widgets, row.texts.value(1), true, true), 2);
    return frame;
}

} // namespace

bool PanelRow::fitsWidgetsOf(const PanelRow &other) const
{
    // updateRow changes neither the wrapping nor the value, so a difference there needs new
    // widgets. The equal sizes let it use one index for both records.
    return shape == other.shape && sheets.size() == other.sheets.size()
        && texts.size() == other.texts.size() && leftWrap == other.leftWrap
        && rightWrap == other.rightWrap && value == other.value;
}

// The style sheet is fixed here, so a later setCreature does not recolour the row. The returned
// reference points into m_rows and holds only until the next row is added.
PanelRow &PanelBuilder::addRow(PanelRow::Shape shape, PanelElement kind, PanelFlags flags,
                               const QStringList &texts)
{
    PanelRow row;
    row.shape = shape;
    row.creature = m_creature;
    row.sheets << panelStyleSheet(kind, flags, m_creature);
    row.texts = texts;
    row.flags = flags;
    m_rows << row;
    return m_rows.last();
}

void PanelBuilder::addTextRow(PanelElement kind, PanelFlags flags, const QString &text)
{
    addRow(PanelRow::Shape::Text, kind, flags, {text});
}

void PanelBuilder::addTwoColumnRow(PanelElement kind, PanelFlags flags, const QString &left,
                                   const QString &right, bool leftWrap, bool rightWrap)
{
    PanelRow &row = addRow(PanelRow::Shape::TwoColumns, kind, flags, {left, right});
    row.leftWrap = leftWrap;
    row.rightWrap = rightWrap;
}

// A line without the bullet records an empty first text, so both kinds have two texts and can take
// over each other's widgets.
void PanelBuilder::addBulletRow(PanelElement kind, PanelFlags flags, bool bullet,
                                const QString &text)
{
    addRow(PanelRow::Shape::Bullet, kind, flags,
           {bullet ? QStringLiteral("&diams;") : QString(), text});
}

void PanelBuilder::addPortraitHeader(const QStringList &lines, const QPixmap &portrait)
{
    PanelRow &row = addRow(PanelRow::Shape::PortraitHeader, PanelElement::TitleGridRow,
                           PanelFlag::PadTop, lines);
    for (int line = 1; line < lines.size(); ++line) {
        const PanelFlags flags =
            line == lines.size() - 1 ? PanelFlags(PanelFlag::PadBottom) : PanelFlags();
        row.sheets << panelStyleSheet(PanelElement::TitleGridRow, flags, m_creature);
    }
    row.portrait = portrait;
}

void PanelBuilder::addAbilities(PanelFlags flags, const QStringList &scores)
{
    addRow(PanelRow::Shape::Abilities, PanelElement::AbilityRow, flags, scores);
}

void PanelBuilder::addAlignment(PanelFlags flags, const QString &alignment,
                                const QString &languages)
{
    addRow(PanelRow::Shape::Alignment, PanelElement::TrailerRow, flags, {alignment, languages});
}

void PanelBuilder::addGroupHeader(const QString &title, const QString &icon, int actionCode)
{
    addRow(PanelRow::Shape::GroupHeader, PanelElement::SectionHeader,
           PanelFlag::PadTop | PanelFlag::PadBottom, {title, icon})
        .value = actionCode;
}

// The power is read at once, so it must not be null. The title is recorded without hover, and a
// change in it lets updateRow notice a changed power behind the same pointer.
void PanelBuilder::addPowerTitle(PanelFlags flags, CreaturePower *power)
{
    addRow(PanelRow::Shape::PowerTitle, PanelElement::PowerTitle, flags, {power->titleHtml(false)})
        .power = power;
}

// The texts form one pair per label: the state and its hover text at 0 and 1, the alias and its
// hover text at 2 and 3.
void PanelBuilder::addAliasRow(const QString &state, const QString &stateHover,
                               const QString &alias, const QString &aliasHover, int index)
{
    addRow(PanelRow::Shape::Alias, PanelElement::StatRow, PanelFlag::PadBottom,
           {state, stateHover, alias, aliasHover})
        .value = index;
}

void PanelBuilder::setNameToolTip(const QString &toolTip)
{
    // At least one row must have been added, since last() needs a list that is not empty.
    m_rows.last().nameToolTip = toolTip;
}

PanelRowWidgets PanelBuilder::makeRow(const PanelRow &row)
{
    PanelRowWidgets widgets;
    switch (row.shape) {
    case PanelRow::Shape::Text: {
        QFrame *frame = rowFrame(row, widgets);
        rowBox(frame)->addWidget(addLabel(widgets, row.texts.value(0), true, true));
        widgets.row = frame;
        break;
    }
    case PanelRow::Shape::TwoColumns: {
        QFrame *frame = rowFrame(row, widgets);
        widgets.box = rowBox(frame);
        const QString &left = row.texts.value(0);
        const QString &right = row.texts.value(1);
        // The text lengths serve as stretch factors: lengths of 30 and 10 share the width about 3
        // to 1, as far as the labels' size limits allow.
        widgets.box->addWidget(addLabel(widgets, left, row.leftWrap, true), htmlTextLength(left));
        widgets.box->addWidget(addLabel(widgets, right, row.rightWrap, true),
                               htmlTextLength(right),
                               Qt::AlignRight | Qt::AlignHCenter | Qt::AlignVCenter);
        widgets.row = frame;
        break;
    }
    case PanelRow::Shape::Bullet: {
        QFrame *frame = rowFrame(row, widgets);
        QHBoxLayout *box = rowBox(frame);
        QLabel *bullet = addLabel(widgets, row.texts.value(0), true, true, BulletWidth);
        bullet->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        box->addWidget(bullet);
        box->addWidget(addLabel(widgets, row.texts.value(1), true, true));
        widgets.row = frame;
        break;
    }
    case PanelRow::Shape::PortraitHeader:
        widgets.row = portraitHeader(row, widgets);
        break;
    case PanelRow::Shape::Abilities:
        widgets.row = abilities(row, widgets);
        break;
    case PanelRow::Shape::Alignment:
        widgets.row = alignment(row, widgets);
        break;
    case PanelRow::Shape::GroupHeader:
    case PanelRow::Shape::PowerTitle:
    case PanelRow::Shape::Alias:
        // These rows leave with empty lists, before nameLabel below could ask for the first or
        // last label of none.
        return widgets;
    }
    if (!row.nameToolTip.isEmpty())
        nameLabel(row, widgets)->setToolTip(row.nameToolTip);
    return widgets;
}

// Appends the frame so that frame i belongs to sheet i, as updateRow expects. An index without a
// sheet gives an empty one.
QFrame *PanelBuilder::rowFrame(const PanelRow &row, PanelRowWidgets &widgets, int index)
{
    auto *frame = new QFrame;
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setStyleSheet(row.sheets.value(index));
    widgets.frames << frame;
    return frame;
}

// Compares the two records field by field and touches only the widgets behind a difference, so a
// refresh that brings equal rows costs no new styling or layout.
void PanelBuilder::updateRow(const PanelRowWidgets &widgets, const PanelRow &shown,
                             const PanelRow &row)
{
    bool changed = false;
    for (int i = 0; i < row.sheets.size(); ++i) {
        if (row.sheets.at(i) != shown.sheets.at(i)) {
            widgets.frames.at(i)->setStyleSheet(row.sheets.at(i));
            changed = true;
        }
    }
    // The cache key tells whether both pixmaps share the same data, without comparing pixels. The
    // picture has a fixed size, so a new one does not count as a change that needs a layout.
    if (row.shape == PanelRow::Shape::PortraitHeader
        && row.portrait.cacheKey() != shown.portrait.cacheKey())
        widgets.picture->setPixmap(row.portrait);

    if (row.shape == PanelRow::Shape::PowerTitle) {
        if (row.power != shown.power || row.flags != shown.flags || row.texts != shown.texts
            || row.creature != shown.creature) {
            // The cast is unchecked: the first label of a power title row has to be a PowerLabel.
            // It also needs the new flags, from which it builds its hover style.
            static_cast<PowerLabel *>(widgets.labels.at(0))
                ->setPower(row.creature, row.power, row.flags);
            changed = true;
        }
    } else if (row.shape == PanelRow::Shape::Alias) {
        for (int i = 0; i < widgets.labels.size(); ++i) {
            // Label 1, the alias, reads texts 2 and 3.
            const QString &text = row.texts.at(2 * i);
            const QString &hover = row.texts.at(2 * i + 1);
            if (text == shown.texts.at(2 * i) && hover == shown.texts.at(2 * i + 1))
                continue;
            static_cast<DynamicLabel *>(widgets.labels.at(i))->setTexts(text, hover);
            changed = true;
        }
    } else {
        for (int i = 0; i < row.texts.size(); ++i) {
            const QString &text = row.texts.at(i);
            if (text == shown.texts.at(i))
                continue;
            widgets.labels.at(i)->setText(text);
            // Only a two-column row has its box set. The stretch follows the new text, or the
            // columns would keep the shares of the old one.
            if (widgets.box)
                widgets.box->setStretch(i, htmlTextLength(text));
            changed = true;
        }
    }
    // Stands before the early return because a tool tip may be the only difference, and it needs
    // no layout.
    if (row.nameToolTip != shown.nameToolTip)
        nameLabel(row, widgets)->setToolTip(row.nameToolTip);
    if (!changed)
        return;
    // A label with a new text has its frame's layout redone at the next event, and only then
    // the rows around it; the scroll area sizes its contents now, from the new sizes.
    for (QFrame *frame : widgets.frames) {
        if (QLayout *layout = frame->layout())
            layout->activate();
    }
    // Comes after the frames, so that a portrait header's outer grid works from their new sizes.
    // In a row made of a single frame this is the same layout again, with nothing left to do.
    if (QLayout *layout = widgets.row->layout())
        layout->activate();
}

QLabel *PanelBuilder::panelLabel(const QString &text, bool wordWrap, bool richText, int fixedWidth)
{
    auto *label = new PanelLabel(text);
    setUpLabel(label, wordWrap, richText);
    if (fixedWidth > 0)
        label->setFixedWidth(fixedWidth);
    return label;
}

// Shared with PowerLabel, which is a label itself and cannot come from panelLabel, so that both
// kinds are set up alike.
void PanelBuilder::setUpLabel(QLabel *label, bool wordWrap, bool richText)
{
    label->setTextFormat(richText ? Qt::RichText : Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setOpenExternalLinks(false);
    label->setContentsMargins(0, 0, 0, 0);
    label->setWordWrap(wordWrap);
    label->setStyleSheet(LabelStyleSheet);
}
