#include "creaturepanel/creaturedisplay.h"

#include "core/switchboard.h"
#include "creaturepanel/creaturepanelhost.h"
#include "creaturepanel/panelcontainer.h"
#include "creaturepanel/panelbuilder.h"
#include "model/creature.h"
#include "powers/powertexts.h"
#include "widgets/dynamiclabel.h"
#include "widgets/elidedname.h"
#include "widgets/resizablescrollarea.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

constexpr int PortraitSize = 96;
constexpr int AliasSpacing = 3;
constexpr int BoxHeight = 48;

const QString ContainerStyleSheet =
    QStringLiteral("QLabel { font-family: Arial, Helvetica, sans-serif; font-size: 12px }");

// One statistics row before its paddings are known: one text, or two columns.
struct StatLine
{
    QString left;
    QString right;
    bool twoColumns = false;
    bool leftWrap = true;
    bool rightWrap = false;
};

StatLine textLine(const QString &text)
{
    return StatLine{text, QString(), false, true, false};
}

StatLine columnsLine(const QString &left, const QString &right, bool rightWrap)
{
    return StatLine{left, right, true, true, rightWrap};
}

bool hasDefences(const CreatureStats &data)
{
    for (const int defence : {data.armourClass, data.fortitude, data.reflex, data.will}) {
        if (defence != Unset::Number)
            return true;
    }
    return false;
}

QString boldName(const Creature *creature)
{
    return QStringLiteral("<b>%1</b>").arg(creature->displayName().toHtmlEscaped());
}

// A name cut short to the room of a name in the panel, and the tool tip that then holds it whole.
struct ShownName
{
    QString text;
    QString toolTip;
};

ShownName shownName(const QString &name, const QWidget *panel)
{
    const QString text = elidedName(name, panel);
    return {text, text == name ? QString() : nameToolTip(name)};
}

bool sameRow(const PanelRow &row, const PanelRow &other)
{
    return row.fitsWidgetsOf(other) && row.creature == other.creature && row.power == other.power
        && row.flags == other.flags && row.texts == other.texts && row.sheets == other.sheets
        && row.nameToolTip == other.nameToolTip
        && row.portrait.cacheKey() == other.portrait.cacheKey();
}

// For each row to show, the shown row whose widgets it takes over, or -1 for a row to make. The
// rows keep their order. Of the ways that keep the most widgets, one that keeps the unchanged
// rows as they are wins: a row that comes above others must not move every text below it one
// row down.
QList<int> rowsToKeep(const QList<PanelRow> &shown, const QList<PanelRow> &rows)
{
    QList<int> kept(rows.size(), -1);
    int head = 0;
    while (head < shown.size() && head < rows.size() && sameRow(rows.at(head), shown.at(head))) {
        kept[head] = head;
        ++head;
    }
    int shownEnd = int(shown.size());
    int rowsEnd = int(rows.size());
    while (shownEnd > head && rowsEnd > head
           && sameRow(rows.at(rowsEnd - 1), shown.at(shownEnd - 1))) {
        --shownEnd;
        --rowsEnd;
        kept[rowsEnd] = shownEnd;
    }

    // Between the unchanged ends, the best common sequence: an unchanged row scores 2, a row
    // that only fits the widgets 1. Of the sequences that score best, one that keeps the most
    // style sheets wins: a new style sheet restyles every label of its row. A row's kept sheets
    // add less than one point in all.
    const int shownCount = shownEnd - head;
    const int rowsCount = rowsEnd - head;
    const int point = rowsCount + 1;
    const auto gain = [&](int i, int j) {
        const PanelRow &row = rows.at(head + j);
        const PanelRow &other = shown.at(head + i);
        if (!row.fitsWidgetsOf(other))
            return 0;
        return (sameRow(row, other) ? 2 * point : point) + (row.sheets == other.sheets ? 1 : 0);
    };
    std::vector<int> score(size_t(shownCount + 1) * size_t(rowsCount + 1), 0);
    const auto at = [&](int i, int j) -> int & { return score[size_t(i) * (rowsCount + 1) + j]; };
    for (int i = shownCount - 1; i >= 0; --i) {
        for (int j = rowsCount - 1; j >= 0; --j) {
            const int g = gain(i, j);
            at(i, j) = std::max({at(i + 1, j), at(i, j + 1), g > 0 ? at(i + 1, j + 1) + g : 0});
        }
    }
    int i = 0;
    int j = 0;
    while (i < shownCount && j < rowsCount) {
        const int g = gain(i, j);
        if (g > 0 && at(i, j) == at(i + 1, j + 1) + g) {
            kept[head + j] = head + i;
            ++i;
            ++j;
        } else if (at(i, j) == at(i + 1, j)) {
            ++i;
        } else {
            ++j;
        }
    }
    return kept;
}

// A row that goes may be handling the event that led here: it leaves the panel now and is
// deleted once that event is over.
void retireRow(QVBoxLayout *box, QWidget *row)
{
    box->removeWidget(row);
    row->hide();
    row->setParent(nullptr);
    row->deleteLater();
}

// One of the summary's stand-in portraits. Read when the summary first needs it rather than
// when the panel is made, so that the window's start does not decode pictures it may never
// show; the pixmap cache keeps it for the next use and the other panels.
QPixmap panelPicture(const char *name)
{
    return QPixmap(QStringLiteral(":/images/%1.png").arg(QLatin1String(name)));
}

} // namespace

CreatureDisplay::CreatureDisplay(bool templateView, bool withEffects)
    : m_templateView(templateView), m_withEffects(withEffects)
{
    buildSummary();
    m_scrollArea = new ResizableScrollArea(false, false);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(SwitchBoard::instance(), &SwitchBoard::doRefreshTimer, this,
            &CreatureDisplay::onRefreshTimer);
}

// The scroll area is the display's own; the summary grid belongs to the widget it was put in,
// and only a grid that was never placed goes with the display.
CreatureDisplay::~CreatureDisplay()
{
    delete m_scrollArea.data();
    if (m_summaryLayout && !m_summaryLayout->parent())
        delete layoutWidget(m_summaryLayout);
}

void CreatureDisplay::buildSummary()
{
    QWidget *portrait = nullptr;
    if (m_templateView) {
        m_portraitButton = new QToolButton;
        m_portraitButton->setIconSize(QSize(PortraitSize, PortraitSize));
        m_portraitButton->setStatusTip(tr("Click to select a portrait..."));
        connect(m_portraitButton, &QToolButton::clicked, this, &CreatureDisplay::doPortraitClicked);
        portrait = m_portraitButton;
    } else {
        m_portraitLabel = new QLabel;
        m_portraitLabel->setScaledContents(true);
        m_portraitLabel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        m_portraitLabel->setLineWidth(2);
        portrait = m_portraitLabel;
    }
    portrait->setBackgroundRole(QPalette::Base);
    portrait->setFixedSize(PortraitSize, PortraitSize);
    portrait->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    m_nameLabel = PanelBuilder::panelLabel(QString(), false, true);
    m_statusLabel = PanelBuilder::panelLabel(QString(), false, true);
    m_typeLabel = PanelBuilder::panelLabel(QString(), false, false);
    m_levelLabel = PanelBuilder::panelLabel(QString(), false, false);
    auto *nameFrame = new QFrame;
    nameFrame->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    nameFrame->setLineWidth(2);
    nameFrame->setFixedHeight(PortraitSize);
    auto *nameBox = new QVBoxLayout(nameFrame);
    nameBox->setContentsMargins(2, 2, 2, 2);
    for (QLabel *label : {m_nameLabel, m_statusLabel, m_typeLabel, m_levelLabel})
        nameBox->addWidget(label);

    m_summaryLayout = new QGridLayout;
    m_summaryLayout->setHorizontalSpacing(8);
    m_summaryLayout->setVerticalSpacing(4);
    m_summaryLayout->addWidget(portrait, 0, 0);
    m_summaryLayout->addWidget(nameFrame, 0, 1);
    m_defensesLabel = summaryBox(tr("Defenses"), false, 1, BoxHeight, -1);
    m_healthLabel = summaryBox(tr("Health"), false, 2, BoxHeight, 0);
    m_actionsLabel = summaryBox(tr("Actions"), true, 3, BoxHeight, -1);
    if (m_withEffects)
        m_effectsLabel = summaryBox(tr("Conditions and Effects"), true, 4, 0, -1);
}

// A group box of the summary, spanning both columns, around a rich-text label. A height of 0
// and a spacing below 0 are left free.
QLabel *CreatureDisplay::summaryBox(const QString &title, bool wordWrap, int row, int maxHeight,
                                    int spacing)
{
    QLabel *content = PanelBuilder::panelLabel(QString(), wordWrap, true);
    auto *box = new QGroupBox(title);
    if (maxHeight > 0)
        box->setMaximumHeight(maxHeight);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(2, 2, 2, 2);
    if (spacing >= 0)
        layout->setSpacing(spacing);
    layout->addWidget(content);
    m_summaryLayout->addWidget(box, row, 0, 1, 2);
    return content;
}

void CreatureDisplay::setCreature(Creature *creature)
{
    m_selectedCreatures.clear();
    m_requestedCreature = creature;
    m_rebuildPending = true;
}

void CreatureDisplay::setCreatures(const QList<Creature *> &creatures)
{
    m_selectedCreatures.clear();
    for (Creature *creature : creatures)
        m_selectedCreatures.append(creature);
    m_requestedCreature = creatures.value(0);
    m_rebuildPending = true;
}

void CreatureDisplay::onRefreshTimer()
{
    if (!m_rebuildPending)
        return;
    m_rebuildPending = false;
    if (!m_selectedCreatures.isEmpty()) {
        m_shownCreature = m_requestedCreature;
        refreshSummary();
        rebuildMulti();
        return;
    }
    if (m_shownCreature && m_shownCreature == m_requestedCreature) {
        const int position = m_scrollArea->verticalScrollBar()->value();
        refreshSummary();
        rebuild();
        if (position >= 0)
            m_scrollArea->verticalScrollBar()->setValue(position);
        return;
    }
    m_shownCreature = m_requestedCreature;
    refreshSummary();
    rebuild();
}

void CreatureDisplay::refreshSummary()
{
    Creature *creature = m_shownCreature;
    if (!creature) {
        if (m_portraitButton) {
            m_portraitButton->setIcon(QIcon(panelPicture("select-portrait")));
            m_portraitButton->setEnabled(false);
        } else {
            m_portraitLabel->setPixmap(panelPicture("no-icon"));
        }
        for (QLabel *label : {m_nameLabel, m_statusLabel, m_levelLabel, m_typeLabel,
                              m_defensesLabel, m_healthLabel, m_actionsLabel, m_effectsLabel}) {
            if (label)
                label->clear();
        }
        return;
    }

    const QPixmap portrait = creature->portrait();
    if (m_portraitButton) {
        m_portraitButton->setIcon(
            QIcon(portrait.isNull() ? panelPicture("select-portrait") : portrait));
        m_portraitButton->setEnabled(true);
    } else if (!portrait.isNull()) {
        m_portraitLabel->setPixmap(portrait);
    } else {
        m_portraitLabel->setPixmap(panelPicture(creature->data().isMonster ? "monster-shield"
                                                                           : "hero-shield"));
    }
    m_nameLabel->setText(boldName(creature));
    m_statusLabel->setText(m_templateView
                               ? creature->fileName().toHtmlEscaped()
                               : creature->statusText(StatusOption::Html | StatusOption::Modifiers));
    m_levelLabel->setText(creature->levelText());
    m_typeLabel->setText(creature->typeText());
    m_defensesLabel->setText(creature->defensesHtml(false));
    m_healthLabel->setText(creature->hitPointsHtml(m_templateView));
    m_actionsLabel->setText(creature->speedHtml(m_templateView));
    if (m_effectsLabel)
        m_effectsLabel->setText(creature->effectsText().toHtmlEscaped());
}

QWidget *CreatureDisplay::newContainer(QVBoxLayout *&rows) const
{
    auto *container = new PanelContainer(m_scrollArea);
    container->setContentsMargins(0, 0, 0, 0);
    container->setStyleSheet(ContainerStyleSheet);
    rows = new QVBoxLayout(container);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    return container;
}

// The old container goes later, not at once: a row of it may be handling the event that led
// here.
void CreatureDisplay::showContainer(QWidget *container, QVBoxLayout *rows)
{
    if (rows->count() > 0)
        rows->addStretch(2);
    if (QWidget *previous = m_scrollArea->takeWidget())
        previous->deleteLater();
    m_scrollArea->setWidget(container);
    m_scrollArea->fitWidget();
}

void CreatureDisplay::rebuild()
{
    PanelBuilder builder;
    if (Creature *creature = m_shownCreature) {
        builder.setCreature(creature);
        addHeader(builder, creature);
        addStatistics(builder, creature, true, 0);
        if (!m_templateView)
            addConditions(builder, creature);
        addPowers(builder, creature);
        addTrailingRows(builder, creature);
    }
    showRows(builder.rows(), {m_shownCreature}, false);
}

void CreatureDisplay::rebuildMulti()
{
    PanelBuilder builder;
    for (int i = 0; i < m_selectedCreatures.size(); ++i) {
        Creature *creature = m_selectedCreatures.at(i);
        if (!creature)
            continue;
        builder.setCreature(creature);
        addHeader(builder, creature);
        addStatistics(builder, creature, false, i);
        addConditions(builder, creature);
    }
    showRows(builder.rows(), m_selectedCreatures, true);
}

// A refresh keeps the widgets of the rows that stay and sets only what differs; only the rows
// that come are made, and only those that go are taken away. Making the rows anew costs many
// times more: most changes in a fight (hit points, a power used, an effect) change one row or
// none, and another creature's stat block mostly has rows of the same shapes, whose widgets show
// its texts as well. Another creature is shown from its top, as a panel made anew shows it.
void CreatureDisplay::showRows(const QList<PanelRow> &rows,
                               const QList<QPointer<Creature>> &creatures, bool multi)
{
    // A panel without rows has no stretch below them: it starts anew once rows come.
    if (!showsRowsOf(multi) || rows.isEmpty() != m_rows.isEmpty()) {
        remakeRows(rows, creatures, multi);
        return;
    }
    if (creatures != m_rowsCreatures) {
        m_scrollArea->verticalScrollBar()->setValue(0);
        m_scrollArea->contentsReplaced();
        m_rowsCreatures = creatures;
    }
    const QList<int> kept = rowsToKeep(m_rows, rows);
    QList<bool> stays(m_rows.size(), false);
    for (const int index : kept) {
        if (index >= 0)
            stays[index] = true;
    }
    auto *box = static_cast<QVBoxLayout *>(m_container->layout());
    for (int i = 0; i < m_rows.size(); ++i) {
        if (!stays.at(i))
            retireRow(box, m_rowWidgets.at(i).row);
    }
    QList<PanelRowWidgets> widgets;
    widgets.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const int index = kept.at(i);
        if (index >= 0) {
            PanelBuilder::updateRow(m_rowWidgets.at(index), m_rows.at(index), rows.at(i));
            widgets << m_rowWidgets.at(index);
            continue;
        }
        widgets << makeRow(rows.at(i));
        box->insertWidget(i, widgets.last().row);
        // Shown now, not when the layout would show it: a hidden row takes no room, and the
        // scroll area sizes its contents below.
        widgets.last().row->show();
    }
    // A new row is the container's last child; it moves to its place among the others, so that
    // the children list the rows in the order they are shown, as in a container made anew.
    for (int i = int(widgets.size()) - 2; i >= 0; --i) {
        if (kept.at(i) < 0)
            widgets.at(i).row->stackUnder(widgets.at(i + 1).row);
    }
    m_rows = rows;
    m_rowWidgets = widgets;
    m_scrollArea->fitWidget();
}

void CreatureDisplay::remakeRows(const QList<PanelRow> &rows,
                                 const QList<QPointer<Creature>> &creatures, bool multi)
{
    QVBoxLayout *box = nullptr;
    QWidget *container = newContainer(box);
    m_rowWidgets.clear();
    for (const PanelRow &row : rows) {
        m_rowWidgets << makeRow(row);
        box->addWidget(m_rowWidgets.last().row);
    }
    m_rows = rows;
    m_rowsCreatures = creatures;
    m_rowsMulti = multi;
    m_container = container;
    showContainer(container, box);
}

bool CreatureDisplay::showsRowsOf(bool multi) const
{
    return m_container && m_scrollArea->widget() == m_container && multi == m_rowsMulti;
}

PanelRowWidgets CreatureDisplay::makeRow(const PanelRow &row)
{
    switch (row.shape) {
    case PanelRow::Shape::GroupHeader:
        return groupHeader(row);
    case PanelRow::Shape::PowerTitle:
        return powerFrame(row);
    case PanelRow::Shape::Alias:
        return aliasRow(row);
    default:
        return PanelBuilder::makeRow(row);
    }
}

// A long name or monster ID is cut short rather than widening the panel beyond its dock.
void CreatureDisplay::addHeader(PanelBuilder &builder, Creature *creature)
{
    const CreatureStats &data = creature->data();
    const ShownName shown = shownName(creature->displayName(), m_scrollArea);
    const QString name = QStringLiteral("<b>%1</b>").arg(shown.text.toHtmlEscaped());
    const QString level =
        tr("<b>Level %1 %2</b>").arg(QString::number(data.level), data.role.toHtmlEscaped());
    const QString type = creature->typeText().toHtmlEscaped();
    const QString xp = data.xp != 0 ? tr("XP %1").arg(data.xp) : data.className.toHtmlEscaped();
    const QPixmap portrait = creature->portrait();
    if (portrait.isNull()) {
        builder.addTwoColumnRow(PanelElement::TitleRow, PanelFlag::PadTop, name, level, true, false);
        builder.setNameToolTip(shown.toolTip);
        builder.addTwoColumnRow(PanelElement::TitleRow, PanelFlag::PadBottom, type, xp, true, true);
        return;
    }
    builder.addPortraitHeader({name, level, type, xp}, portrait);
    builder.setNameToolTip(shown.toolTip);
}

void CreatureDisplay::addStatistics(PanelBuilder &builder, Creature *creature, bool full, int index)
{
    const CreatureStats &data = creature->data();
    const QString hp = data.maxHitPoints > 0 ? creature->hitPointsHtml(m_templateView) : QString();
    const QString initiative = creature->initiativeText(m_templateView, InitiativeForm::PanelLine);
    const QString speed = tr("<b>Speed </b>%1").arg(data.speed.toHtmlEscaped());
    QList<StatLine> lines;
    if (data.isTrap) {
        const QString detect = creature->detectHtml();
        lines << columnsLine(detect.isEmpty() ? hp : detect, initiative, false);
        if (!detect.isEmpty() && !hp.isEmpty())
            lines << textLine(hp);
        if (full && hasDefences(data))
            lines << textLine(creature->defensesHtml(false));
        if (full && !data.speed.isEmpty())
            lines << textLine(speed);
    } else {
        lines << columnsLine(hp, initiative, false);
        if (full) {
            lines << columnsLine(creature->defensesHtml(false),
                                 tr("<b>Perception </b>%1").arg(creature->perceptionText()), false);
            lines << columnsLine(speed, creature->sensesHtml(), true);
        }
    }
    if (full) {
        const QString resistances = creature->resistancesHtml(true, false);
        if (!resistances.isEmpty())
            lines << textLine(resistances);
    }
    const QString actions = creature->actionsHtml(m_templateView);
    if (!actions.isEmpty())
        lines << textLine(actions);

    const bool hasAlias = !creature->alias().isEmpty();
    for (int i = 0; i < lines.size(); ++i) {
        PanelFlags flags;
        if (i == 0)
            flags |= PanelFlag::PadTop;
        if (i == lines.size() - 1 && !hasAlias)
            flags |= PanelFlag::PadBottom;
        const StatLine &line = lines.at(i);
        if (line.twoColumns)
            builder.addTwoColumnRow(PanelElement::StatRow, flags, line.left, line.right,
                                    line.leftWrap, line.rightWrap);
        else
            builder.addTextRow(PanelElement::StatRow, flags, line.left);
    }
    if (hasAlias)
        addAliasRow(builder, creature, index);
}

void CreatureDisplay::addAliasRow(PanelBuilder &builder, Creature *creature, int index)
{
    const QString tick = QStringLiteral("<img src=':/images/stats/tick.png'>");
    const QString untick = QStringLiteral("<img src=':/images/stats/untick.png'>");
    const bool inUse = creature->useAlias();
    const ShownName shown = shownName(creature->alias(), m_scrollArea);
    const QString alias = QStringLiteral("<i>%1</i>").arg(shown.text.toHtmlEscaped());
    builder.addAliasRow(inUse ? tick : untick, inUse ? untick : tick,
                        alias + QStringLiteral(" <img align=bottom src=':/images/stats/blank.png'>"),
                        alias + QStringLiteral(" <img align=bottom src=':/images/stats/edit.png'>"),
                        index);
    builder.setNameToolTip(shown.toolTip);
}

// The state mark shows whether the alias is in use and, under the mouse, what a click sets; the
// alias itself shows the edit mark under the mouse.
PanelRowWidgets CreatureDisplay::aliasRow(const PanelRow &row)
{
    DynamicLabel *state = dynamicLabel(row.texts.value(0), row.texts.value(1), row.value);
    state->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    connect(state, &DynamicLabel::clicked, this, &CreatureDisplay::onSetUseAlias);
    DynamicLabel *aliasLabel = dynamicLabel(row.texts.value(2), row.texts.value(3), row.value);
    // The alias, cut short to the room of a name, never widens the panel beyond its dock.
    aliasLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    aliasLabel->setToolTip(row.nameToolTip);
    connect(aliasLabel, &DynamicLabel::clicked, this, &CreatureDisplay::onEditAlias);
    PanelBuilder::setUpLabel(state, true, true);
    PanelBuilder::setUpLabel(aliasLabel, true, true);

    PanelRowWidgets widgets;
    QFrame *frame = PanelBuilder::rowFrame(row, widgets);
    auto *box = new QHBoxLayout(frame);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(AliasSpacing);
    box->addWidget(state);
    box->addWidget(aliasLabel, 1);
    widgets.row = frame;
    widgets.labels << state << aliasLabel;
    return widgets;
}

void CreatureDisplay::addConditions(PanelBuilder &builder, Creature *creature)
{
    const QString status = creature->statusText();
    const QString effects = creature->effectsText();
    QString text = status;
    if (!status.isEmpty() && !effects.isEmpty())
        text += QStringLiteral("; ");
    text += effects;
    if (text.isEmpty())
        return;
    builder.addTextRow(PanelElement::ConditionsRow, PanelFlag::PadTop | PanelFlag::PadBottom,
                       tr("<b>Conditions and Effects </b><br>") + text.toHtmlEscaped());
}

void CreatureDisplay::addTrailingRows(PanelBuilder &builder, Creature *creature)
{
    const QString skills = creature->skillsHtml();
    const QString equipment = creature->equipmentHtml();
    const QString description = creature->descriptionHtml();
    const int last = !description.isEmpty() ? 2 : !equipment.isEmpty() ? 1 : 0;

    if (!skills.isEmpty())
        builder.addTextRow(PanelElement::AbilityRow, PanelFlag::PadTop, skills);
    if (!creature->data().isTrap) {
        PanelFlags abilityFlags = PanelFlag::PadBottom;
        if (skills.isEmpty())
            abilityFlags |= PanelFlag::PadTop;
        builder.addAbilities(abilityFlags,
                             {creature->strengthHtml(), creature->dexterityHtml(),
                              creature->wisdomHtml(), creature->constitutionHtml(),
                              creature->intelligenceHtml(), creature->charismaHtml()});

        PanelFlags alignmentFlags = PanelFlag::PadTop;
        if (last == 0)
            alignmentFlags |= PanelFlag::PadBottom;
        builder.addAlignment(alignmentFlags, creature->alignmentHtml(), creature->languagesHtml());
    }
    if (!equipment.isEmpty())
        builder.addTextRow(PanelElement::TrailerRow,
                           last == 1 ? PanelFlags(PanelFlag::PadBottom) : PanelFlags(), equipment);
    if (!description.isEmpty())
        builder.addTextRow(PanelElement::TrailerRow, PanelFlag::PadBottom, description);
    // The extra text keeps the line breaks the reader put between its notes.
    const QString extra = creature->extraText();
    if (!extra.isEmpty())
        builder.addTextRow(PanelElement::ExtraRow, PanelFlag::PadTop | PanelFlag::PadBottom,
                           inlineHtml(extra));
}

Creature *CreatureDisplay::aliasTarget(int index) const
{
    if (index >= 0 && index < m_selectedCreatures.size())
        return m_selectedCreatures.at(index);
    return m_shownCreature;
}

// The alias commands record events and may ask questions: they run after the press is over, so
// that no label of the panel is deleted under its own handler.
void CreatureDisplay::onSetUseAlias(int index)
{
    const QPointer<Creature> target = aliasTarget(index);
    if (!target || !m_host)
        return;
    const bool show = !target->useAlias();
    QMetaObject::invokeMethod(
        this,
        [this, target, show] {
            if (target)
                m_host->setAliasesShown({target}, show);
        },
        Qt::QueuedConnection);
}

void CreatureDisplay::onEditAlias(int index)
{
    const QPointer<Creature> target = aliasTarget(index);
    if (!target || !m_host)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, target] {
            if (target)
                m_host->editAlias({target});
        },
        Qt::QueuedConnection);
}

void CreatureDisplay::onSectionClicked(int key)
{
    if (!m_shownCreature)
        return;
    m_shownCreature->toggleSectionFlag(key);
    m_requestedCreature = m_shownCreature;
    m_rebuildPending = true;
}

void CreatureDisplay::onPowerPressed(CreaturePower *power)
{
    if (m_shownCreature)
        emit doPowerClicked(m_shownCreature, power);
}
