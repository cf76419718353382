// The power list of the creature panel: the creature's powers in their stored order, grouped by
// action under headers that open and close the group for that creature.

#include "creaturepanel/creaturedisplay.h"

#include "creaturepanel/panelbuilder.h"
#include "creaturepanel/powerlabel.h"
#include "model/creature.h"
#include "powers/creaturepower.h"
#include "powers/powertexts.h"
#include "widgets/dynamicframe.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Group titles by action code; the codes without one start no group.
QString groupTitle(int actionCode)
{
    // Codes 3 to 11 have a title. Any other code gives an empty string, which addPowers takes as
    // "no header here".
    switch (actionCode) {
    case 3:
        return QStringLiteral("Detection");
    case 4:
        return QStringLiteral("Traits");
    case 5:
        return QStringLiteral("Standard Actions");
    case 6:
        return QStringLiteral("Move Actions");
    case 7:
        return QStringLiteral("Minor Actions");
    case 8:
        return QStringLiteral("Free Actions");
    case 9:
        return QStringLiteral("Triggered Actions");
    case 10:
        return QStringLiteral("Countermeasures");
    case 11:
        return QStringLiteral("Other Powers");
    default:
        return QString();
    }
}

// A power of action code 2 keeps the plain text lines of a named power even without a name.
constexpr int TextLinesAction = 2;

} // namespace

// Walks the powers once and compares each action code with the one before, so the groups depend on
// the stored order and nothing is sorted. Codes 5, 5, 6, 5 give three headers: Standard Actions,
// Move Actions and Standard Actions again.
void CreatureDisplay::addPowers(PanelBuilder &builder, Creature *creature)
{
    // 0 has no title and differs from the titled codes, so a titled first power gets its header.
    int previousCode = 0;
    bool firstInGroup = true;
    for (CreaturePower *power : copyPowerList(creature->powers(), false)) {
        const int code = power->current.action;
        const QString title = groupTitle(code);
        // A code without a title adds no header but still becomes the previous code. With 5, 2, 5
        // the last power therefore gets a second Standard Actions header.
        if (code != previousCode && !title.isEmpty()) {
            // The flag only picks the mark in the header. The powers of a collapsed group are
            // still passed to addPower, which asks the creature about each power itself.
            const bool collapsed = creature->sectionFlag(code);
            builder.addGroupHeader(
                title,
                collapsed ? QStringLiteral("<img align=bottom src=':/images/open14.png'>")
                          : QStringLiteral("<img align=bottom src=':/images/close14.png'>"),
                code);
            firstInGroup = true;
        }
        // A nameless power is shown as bullets, unless its action code is 2.
        const bool text = !power->name.isEmpty() || code == TextLinesAction;
        addPower(builder, text ? PanelElement::PowerText : PanelElement::PowerBullet, power,
                 firstInGroup);
        firstInGroup = false;
        previousCode = code;
    }
}

// Adds the rows of one power: title, flavor, then description lines. The expended flag goes into
// each of these rows, so the whole power is marked alike.
void CreatureDisplay::addPower(PanelBuilder &builder, PanelElement kind, CreaturePower *power,
                               bool firstInGroup)
{
    const PanelFlags expended =
        power->isExpended() ? PanelFlags(PanelFlag::Expended) : PanelFlags();
    const bool named = !power->name.isEmpty();
    // With this flag set only the title of a named power remains; a nameless power then adds no
    // row at all.
    if (builder.creature()->powerSectionFlag(*power)) {
        if (named)
            builder.addPowerTitle(PanelFlag::PadTop | PanelFlag::PadBottom | expended, power);
        return;
    }

    // Decides whether the first description line gets space above it. It stays true after a title
    // row; a nameless power without flavor gets the space only as the first of its group, so that
    // the following ones close up.
    bool titled = true;
    if (!power->current.flavor.isEmpty()) {
        // Flavor brings a title row even for a nameless power. The bottom padding moves to the
        // flavor row, which keeps the two rows together as one block.
        builder.addPowerTitle(PanelFlag::PadTop | expended, power);
        builder.addTextRow(PanelElement::PowerTitle, PanelFlag::PadBottom | expended,
                           inlineHtml(power->current.flavor));
    } else if (named) {
        builder.addPowerTitle(PanelFlag::PadTop | PanelFlag::PadBottom | expended, power);
    } else {
        titled = firstInGroup;
    }

    const QStringList &lines = power->current.description;
    // Only the outer lines carry padding. Three lines under a title get top, none and bottom; a
    // single line gets both, and an empty description adds no rows.
    for (int i = 0; i < lines.size(); ++i) {
        PanelFlags flags = expended;
        if (i == 0 && titled)
            flags |= PanelFlag::PadTop;
        if (i == lines.size() - 1)
            flags |= PanelFlag::PadBottom;
        const QString text = inlineHtml(lines.at(i));
        if (kind == PanelElement::PowerBullet)
            builder.addBulletRow(kind, flags, i == 0, text);
        else
            builder.addTextRow(kind, flags, text);
    }
}

// The mark beside the title shows what a click on the header does; it shows only under the
// mouse.
PanelRowWidgets CreatureDisplay::groupHeader(const PanelRow &row)
{
    PanelRowWidgets widgets;
    QLabel *titleLabel = PanelBuilder::panelLabel(row.texts.value(0), false, false);
    titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QLabel *icon = PanelBuilder::panelLabel(row.texts.value(1), false, true);
    icon->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    // An explicitly hidden child stays hidden when its parent is shown, so the mark does not
    // appear together with the header.
    icon->hide();

    // The frame takes the mark and the row's value; its click signal leads to onSectionClicked.
    // Adding both labels to the frame's layout makes them its children, so they are deleted with
    // it.
    auto *frame = new DynamicFrame(icon, row.value);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setStyleSheet(row.sheets.value(0));
    auto *box = new QHBoxLayout(frame);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(3);
    box->addWidget(titleLabel);
    box->addWidget(icon);
    connect(frame, &DynamicFrame::clicked, this, &CreatureDisplay::onSectionClicked);
    widgets.row = frame;
    widgets.frames << frame;
    widgets.labels << titleLabel << icon;
    return widgets;
}

// The label gets the row's creature and power, and a press on it goes to onPowerPressed. The frame
// owns the label through its layout.
PanelRowWidgets CreatureDisplay::powerFrame(const PanelRow &row)
{
    PanelRowWidgets widgets;
    QFrame *frame = PanelBuilder::rowFrame(row, widgets);
    auto *box = new QHBoxLayout(frame);
    box->setContentsMargins(0, 0, 0, 0);
    auto *label = new PowerLabel(row.creature, row.power, frame, PanelElement::PowerTitle, row.flags);
    connect(label, &PowerLabel::doPressed, this, &CreatureDisplay::onPowerPressed);
    box->addWidget(label);
    widgets.row = frame;
    widgets.labels << label;
    return widgets;
}
