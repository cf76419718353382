/*
 * Checks the stat block panel through its widgets: the texts, style sheets, sizes and pictures of
 * its rows. A test usually makes a PanelFixture, changes one of its creatures, hands it to a
 * display and sends a tick, because the rows are built at the refresh tick and not when the
 * creature is set. The tests of refreshing then compare a panel that went through a change with a
 * fresh one for the same state, by panelLook and by its pixels, so that a leftover from the
 * earlier content shows up as a difference.
 */
#include "panelfixture.h"

#include "creaturepanel/powerlabel.h"
#include "widgets/dynamicframe.h"

#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>

#include <functional>

namespace {

// Gives the creature's own power, so markUsed on the result changes what the panel shows at its
// next build.
CreaturePower *powerNamed(Creature *creature, const char *name)
{
    return findPower(creature->powers(), QLatin1String(name));
}

// The row whose labels' text contains the fragment; null when none does.
QFrame *rowWith(const CreatureDisplay *display, const QString &fragment)
{
    // Searches from the top, so a fragment found in several rows gives the uppermost. The texts
    // are rich text source, so a fragment may contain tags and has to match them exactly.
    for (QFrame *row : panelRows(display)) {
        if (rowText(row).contains(fragment))
            return row;
    }
    return nullptr;
}

// Takes the labels one by one at any depth of the panel, where panelTexts joins those of a row
// into one text.
QStringList allLabelTexts(const CreatureDisplay *display)
{
    QStringList texts;
    for (const QLabel *label : display->widget()->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

// The action number decides the group a power is listed under: in these tests 5 belongs to
// "Standard Actions" and 9 to "Triggered Actions".
CreaturePower namedPower(const QString &name, int action, int usage, const QStringList &lines)
{
    CreaturePower power;
    power.name = name;
    power.current.action = action;
    power.current.usage = usage;
    power.current.description = lines;
    power.setBaseline();
    return power;
}

// What a panel shows, row by row: the texts and style sheet of each row, the portraits of its
// labels, the size of the scroll area's contents, and the sizes the area and its contents ask
// for.
QStringList panelLook(const CreatureDisplay *display)
{
    // Everything is turned into strings, so a look taken before a change stays as it was when the
    // widgets are altered later, and two panels compare as plain lists.
    QStringList look;
    for (const QFrame *row : panelRows(display))
        look << rowText(row) + QStringLiteral(" @ ") + row->styleSheet();
    // Needs a panel that has been filled: the container is used without a check for null.
    const QWidget *container = display->widget()->widget();
    for (const QLabel *label : container->findChildren<QLabel *>()) {
        // The key stands for the picture's data: copies of one pixmap share it, while two pixmaps
        // filled separately have different keys even in the same colour.
        if (!label->pixmap().isNull())
            look << QString::number(label->pixmap().cacheKey());
        if (!label->toolTip().isEmpty())
            look << label->toolTip();
    }
    look << QStringLiteral("%1x%2").arg(container->width()).arg(container->height());
    for (const QWidget *sized : {static_cast<const QWidget *>(display->widget()), container}) {
        // The hints are compared besides the real size, since a label that remembers a wrong
        // measurement may still happen to fit the present layout.
        const QSize hint = sized->sizeHint();
        const QSize least = sized->minimumSizeHint();
        look << QStringLiteral("hint %1x%2, least %3x%4")
                    .arg(hint.width())
                    .arg(hint.height())
                    .arg(least.width())
                    .arg(least.height());
    }
    return look;
}

// A plain label beside the label, set up as it is and styled by the same frames.
std::unique_ptr<QLabel> plainTwin(const QLabel *label)
{
    // With the same parent the twin inherits the same fonts and style sheets. It is in no layout,
    // so it does not move the panel's rows, and it leaves its parent again when the pointer
    // deletes it.
    auto plain = std::make_unique<QLabel>(label->text(), label->parentWidget());
    plain->setTextFormat(label->textFormat());
    plain->setWordWrap(label->wordWrap());
    plain->setAlignment(label->alignment());
    plain->setIndent(label->indent());
    plain->setMargin(label->margin());
    plain->setContentsMargins(label->contentsMargins());
    plain->setSizePolicy(label->sizePolicy());
    plain->setMinimumSize(label->minimumSize());
    plain->setMaximumSize(label->maximumSize());
    plain->setStyleSheet(label->styleSheet());
    // A font is set only where the label's font has properties of its own; otherwise the twin has
    // to get its font from the parent and the style sheets as the label did.
    if (label->font().resolveMask() != 0)
        plain->setFont(label->font());
    // A widget that is not shown yet has not had its style applied; without this the twin would be
    // measured in an unstyled font.
    plain->ensurePolished();
    return plain;
}

void compareWithPlainTwin(const QLabel *label)
{
    const std::unique_ptr<QLabel> plain = plainTwin(label);
    QCOMPARE(label->font(), plain->font());
    QCOMPARE(label->sizeHint(), plain->sizeHint());
    QCOMPARE(label->minimumSizeHint(), plain->minimumSizeHint());
    // Narrow widths force many lines and 400 few, so sizes remembered for one width must not be
    // given out for another.
    for (const int width : {40, 120, label->width(), 400})
        QCOMPARE(label->heightForWidth(width), plain->heightForWidth(width));
}

// Each call makes a pixmap with a key of its own, so tests that compare looks have to show the
// same pixmap in both panels.
QPixmap filledPixmap(Qt::GlobalColor colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return pixmap;
}

// Goes through a copy of the whole data, so the creature gets a picture without a file and its
// other values stay as they are.
void setPortrait(Creature *creature, const QPixmap &portrait)
{
    CreatureData data = creature->dataCopy();
    data.portrait = portrait;
    creature->setData(data);
}

// The display at a fixed size, showing the first of the creatures, or all of them together.
void showIn(CreatureDisplay &display, const QList<Creature *> &creatures, bool multi)
{
    // Two displays can be compared only at the same size, because the width decides where the
    // texts wrap. They are shown as well, so that their layouts are carried out.
    display.widget()->resize(240, 300);
    display.widget()->show();
    // In single mode the creatures after the first are ignored, and an empty list shows nobody,
    // since value(0) then gives null.
    if (multi)
        display.setCreatures(creatures);
    else
        display.setCreature(creatures.value(0));
    // The display has only noted the creatures so far; its rows come with this tick.
    PanelFixture::tick();
}

} // namespace

class TestCreatureDisplay : public QObject
{
    Q_OBJECT

private slots:
    void styleSheets_data();
    void styleSheets();
    void monsterPanel();
    void characterGroupsOpenAndClose();
    void trapPanel();
    void textFromFilesIsEscaped();
    void rebuildsOnceAtTheNextTick();
    void scrollPositionKeptForTheSameCreature();
    void multiSelectionShowsNoPowers();
    void refreshKeepsOrRemakesRows_data();
    void refreshKeepsOrRemakesRows();
    void rowsComeAndGo_data();
    void rowsComeAndGo();
    void labelsSizeAsPlainLabels();
    void contentStaysWithinANarrowPanel_data();
    void contentStaysWithinANarrowPanel();
    void summaryPortrait_data();
    void summaryPortrait();
};

// The flags are written as bits. As the rows show, 0x100 gives 3 pixels of padding at the top,
// 0x200 the same at the bottom, 0x300 both, and 0x400 marks the line of a used power. Whole
// strings are compared, so the order and spacing of the properties count too.
void TestCreatureDisplay::styleSheets_data()
{
    QTest::addColumn<int>("kind"); // 0 monster, 1 character, 2 trap
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("sheet");

    const QString sides = QStringLiteral("; padding-left: 10px; padding-right: 10px");
    QTest::newRow("monster title") << 0 << 1 << 0x100
                                   << "QFrame { background-color: #333333; color: #ffffff" + sides
                                          + "; padding-top: 3px; padding-bottom: 0px }";
    QTest::newRow("character title") << 1 << 1 << 0x200
                                     << "QFrame { background-color: #00157f; color: #ffffff" + sides
                                            + "; padding-top: 0px; padding-bottom: 3px }";
    QTest::newRow("trap title") << 2 << 2 << 0
                                << "QFrame { background-color: #39291b; color: #ffffff" + sides
                                       + "; padding-top: 0px; padding-bottom: 0px }";
    QTest::newRow("group header")
        << 0 << 5 << 0x300
        << "QFrame { background-color: #333333; color: #ffffff; font-variant: small-caps; "
           "font-size: 13px" + sides + "; padding-top: 3px; padding-bottom: 3px }";
    QTest::newRow("named power line") << 0 << 7 << 0
                                      << "QFrame { background-color: #e6e6e6; color: #002e76; "
                                         "padding-left: 25px; padding-right: 25px; padding-top: 0px; "
                                         "padding-bottom: 0px }";
    // Three rows with the same element and flag but different kinds: a used power's line turns to
    // #626262 for a monster and a trap, while a character's keeps #002e76.
    QTest::newRow("monster used power line grey")
        << 0 << 8 << 0x400
        << "QFrame { background-color: #e6e6e6; color: #626262" + sides
               + "; padding-top: 0px; padding-bottom: 0px }";
    QTest::newRow("trap used power line grey")
        << 2 << 8 << 0x400
        << "QFrame { background-color: #eedccd; color: #626262" + sides
               + "; padding-top: 0px; padding-bottom: 0px }";
    QTest::newRow("character used power line keeps colour")
        << 1 << 8 << 0x400
        << "QFrame { background-color: #e6e6e6; color: #002e76" + sides
               + "; padding-top: 0px; padding-bottom: 0px }";
    QTest::newRow("extra text without background")
        << 0 << 11 << 0x300
        << "QFrame { color: #a8a8a8" + sides + "; padding-top: 3px; padding-bottom: 3px }";
}

void TestCreatureDisplay::styleSheets()
{
    QFETCH(int, kind);
    QFETCH(int, element);
    QFETCH(int, flags);
    // The other tests get the colours from PanelFixture; this one works without a window and has
    // to set them up itself.
    initColourSchemes();
    Creature creature;
    CreatureData data;
    // A trap is a monster record with one more flag, so kind 2 sets both.
    data.isMonster = kind != 1;
    data.isTrap = kind == 2;
    creature.setData(data);
    const auto panelElement = PanelElement(element);
    // QTEST compares with the column "sheet" of the current row, which is why that column is not
    // fetched above.
    QTEST(panelStyleSheet(panelElement, PanelFlags(flags), &creature), "sheet");
    // The mouse over a power title changes no colour, used or not.
    for (const PanelFlags used : {PanelFlags(), PanelFlags(PanelFlag::Expended)}) {
        QCOMPARE(panelStyleSheet(PanelElement::PowerTitle, used | PanelFlag::Hover, &creature),
                 panelStyleSheet(PanelElement::PowerTitle, used, &creature));
    }
}

void TestCreatureDisplay::monsterPanel()
{
    PanelFixture fixture;
    // The hound has 62 hit points, so 22 are left. That is below its bloodied value of 31, which
    // turns the number red and adds the "Bloodied" condition checked further down.
    fixture.hound->takeDamage(40, nullptr);
    powerNamed(fixture.hound, "Ash Bound")->markUsed(true);
    CreatureDisplay display(false, true);
    display.setCreature(fixture.hound);
    fixture.tick();

    // value() gives an empty text for a row that does not exist, so a panel that is too short
    // fails the comparison instead of stopping the program.
    const QStringList texts = panelTexts(&display);
    QCOMPARE(texts.value(0), QStringLiteral("<b>Cinder Hound (1)</b> | <b>Level 5 Skirmisher</b>"));
    QCOMPARE(texts.value(2), QStringLiteral("<b>HP </b><font color=red>22</font>/62; "
                                            "<b>Bloodied </b>31 | <b>Initiative </b>+8"));
    QVERIFY(rowWith(&display, QStringLiteral("Cinder Hound"))->styleSheet().contains("#333333"));
    QVERIFY(texts.contains(QStringLiteral("<b>Conditions and Effects </b><br>Bloodied")));

    // A used power is struck out and its lines turn grey; the others keep their colour.
    QVERIFY(texts.contains(QStringLiteral("<s><b>Ash Bound</b> &bull; <b>Encounter</b> </s>")));
    QVERIFY(rowWith(&display, QStringLiteral("The hound jumps"))->styleSheet().contains("#626262"));
    QVERIFY(rowWith(&display, QStringLiteral("1d8 + 5 fire"))->styleSheet().contains("#002e76"));
    // The recharge dice show as images.
    QVERIFY(rowWith(&display, QStringLiteral("Ember Spit"))
                ->findChild<PowerLabel *>()
                ->text()
                .contains("<img src=':/images/stats/5a.gif'>"));
    QCOMPARE(texts.last(), QStringLiteral("<b>Alignment </b>Unaligned | "
                                          "<b>Languages </b>understands Primordial"));

    // The mouse over a title underlines it, even a used one, and leaves the colours alone.
    QFrame *usedRow = rowWith(&display, QStringLiteral("Ash Bound"));
    auto *usedTitle = usedRow->findChild<PowerLabel *>();
    const QString sheet = usedRow->styleSheet();
    // The events are sent straight to the label, so the test does not depend on where the real
    // pointer is, and the handler has run by the next line.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(usedTitle, &enter);
    // Underlining takes the place of striking out while the mouse is over the title; leaving
    // brings the strike back.
    QCOMPARE(usedTitle->text(), QStringLiteral("<u><b>Ash Bound</b> &bull; <b>Encounter</b> </u>"));
    // Cuts the first two properties out of the sheet, the background and the text colour, so that
    // only the colours are compared.
    QCOMPARE(usedRow->styleSheet().section('{', 1).section(';', 0, 1),
             sheet.section('{', 1).section(';', 0, 1));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(usedTitle, &leave);
    QVERIFY(usedTitle->text().startsWith(QStringLiteral("<s>")));
}

void TestCreatureDisplay::characterGroupsOpenAndClose()
{
    PanelFixture fixture;
    Creature *kettle = fixture.kettle;
    CreatureState state = kettle->state();
    // Makes the 5 in the expected "HS 5/7" differ from the full number of surges.
    state.surgesLeft = 5;
    kettle->setState(state);
    kettle->setPower(QStringLiteral("Magic Missile"),
                     namedPower(QStringLiteral("Magic Missile"), 5, CreaturePower::AtWill,
                                {QStringLiteral("Hit: 2d4 + 4 force damage.")}));
    kettle->setPower(QStringLiteral("Shield"),
                     namedPower(QStringLiteral("Shield"), 9, CreaturePower::OncePerEncounter,
                                {QStringLiteral("Effect: +4 to AC.")}));
    // Used before the panel is shown, so that the colour of a used line can be checked once its
    // group is open.
    powerNamed(kettle, "Shield")->markUsed(true);

    CreatureWidget widget(fixture.window.get(), true);
    widget.resize(320, 600);
    // The widget has to be visible and laid out for the simulated click to reach the header.
    widget.show();
    widget.showCreature(kettle);
    fixture.tick();
    CreatureDisplay *display = widget.display();
    const QStringList texts = panelTexts(display);
    QVERIFY(texts.value(2).startsWith(QStringLiteral("<b>HP </b>30; <b>Bloodied </b>15; "
                                                     "<b>HS </b>5/7 (7)")));
    QVERIFY(rowWith(display, QStringLiteral("Kettle"))->styleSheet().contains("#00157f"));
    // A character's groups start closed: titles only.
    QVERIFY(rowWith(display, QStringLiteral("Magic Missile")));
    QVERIFY(!rowWith(display, QStringLiteral("force damage")));
    QVERIFY(!rowWith(display, QStringLiteral("+4 to AC")));

    // A press on a header opens that group alone, for this creature alone, at the next tick.
    auto *header = qobject_cast<DynamicFrame *>(rowWith(display, QStringLiteral("Triggered Actions")));
    QVERIFY(header);
    // The header's style sheet sets its small capitals.
    QCOMPARE(header->findChild<QLabel *>()->font().capitalization(), QFont::SmallCaps);
    QTest::mouseClick(header, Qt::LeftButton);
    // The press alone changes no rows; they follow at the tick.
    QVERIFY(!rowWith(display, QStringLiteral("+4 to AC")));
    fixture.tick();
    QVERIFY(!rowWith(display, QStringLiteral("force damage")));
    QFrame *used = rowWith(display, QStringLiteral("+4 to AC"));
    QVERIFY(used);
    // A character's used power keeps the colour of its lines.
    QVERIFY(used->styleSheet().contains("#002e76"));
    // A set flag means a closed group. The monster's flags start cleared and the character's set,
    // so the press has cleared number 9 of the character, left its number 5 set and not touched
    // the hound's.
    QVERIFY(!fixture.hound->sectionFlag(9));
    QVERIFY(!fixture.kettle->sectionFlag(9));
    QVERIFY(fixture.kettle->sectionFlag(5));
}

void TestCreatureDisplay::trapPanel()
{
    PanelFixture fixture;
    CreatureDisplay display(false, true);
    display.setCreature(fixture.snare);
    fixture.tick();
    // A row's labels are joined by " | ", so the statistics row below, whose left label is empty,
    // begins with that separator.
    const QStringList texts = panelTexts(&display);
    QCOMPARE(texts.value(0), QStringLiteral("<b>Snapping Reed Snare (1)</b> | <b>Level 3 Trap</b>"));
    QVERIFY(rowWith(&display, QStringLiteral("Snapping"))->styleSheet().contains("#39291b"));
    // No hit points and no detect text: the first row holds the initiative alone, with both
    // paddings as the only statistics row.
    QCOMPARE(texts.value(2), QStringLiteral(" | <b>Initiative </b>+5"));
    const QString statSheet = panelRows(&display).value(2)->styleSheet();
    QVERIFY(statSheet.contains("padding-top: 3px") && statSheet.contains("padding-bottom: 3px"));
    // Most of these fragments include a tag, so that they match headings of the stat block and not
    // the same letters inside a power's text.
    for (const char *absent : {"Perception </b>", "<b>Str", "Alignment", "Languages", "AC</b>"})
        QVERIFY2(!texts.join('\n').contains(QLatin1String(absent)), absent);
    // A nameless detail power shows bulleted lines.
    QVERIFY(texts.contains(QStringLiteral("&diams; | Thievery DC 14: The character cuts the cord "
                                          "before it springs.")));
}

void TestCreatureDisplay::textFromFilesIsEscaped()
{
    PanelFixture fixture;
    // One sample with a formatting tag, an image and a link, put into each field below that the
    // panel might show as rich text.
    const QString hostile = QStringLiteral("<b>x</b><img src='/tmp/p.png'><a href='http://e'>l</a>");
    // Long enough to be cut short on any screen.
    const QString tail(200, QLatin1Char('k'));
    CreatureData data = fixture.kettle->dataCopy();
    data.name = QStringLiteral("Kettle ") + hostile + tail;
    data.race = hostile;
    data.className = hostile;
    data.role = hostile;
    data.languages = hostile;
    data.skills = hostile;
    data.equipment = hostile;
    data.description = hostile;
    data.footer = hostile;
    data.speed = hostile;
    data.powers.append(namedPower(hostile, 5, CreaturePower::AtWill, {hostile}));
    data.powers.at(0)->current.flavor = hostile;
    fixture.kettle->setData(data);
    fixture.kettle->setAlias(hostile + tail);
    // A character's groups start closed. Without opening this one, the lines of the power added
    // above would not be built and so not be checked.
    fixture.kettle->toggleSectionFlag(5);
    QVERIFY(fixture.addEffect(fixture.kettle, EffectKind::Custom, hostile));

    CreatureDisplay display(false, true);
    display.setCreature(fixture.kettle);
    fixture.tick();
    const QStringList texts = allLabelTexts(&display);
    // Guards the loops below: with an empty panel they would pass without having looked at
    // anything.
    QVERIFY(texts.size() > 20);
    // Power lines and the extra text keep a few inline tags; no text keeps a link or an image.
    for (const QString &text : texts) {
        // Searches for the start of the sample's own image and link, not for image tags in
        // general, because the panel itself uses some, for the recharge dice for instance.
        for (const char *raw : {"<img src='/tmp", "<a href"})
            QVERIFY2(!text.contains(QLatin1String(raw)), qPrintable(text));
    }
    // The outer bold tag is the panel's own; the one from the name must appear as escaped
    // characters.
    QVERIFY(!texts.filter(QStringLiteral("<b>Kettle &lt;b&gt;x&lt;/b&gt;")).isEmpty());
    // The header cuts the long name short; its tool tip, as the alias row's, reads it whole as
    // text.
    QStringList toolTips;
    for (const QLabel *label : display.widget()->findChildren<QLabel *>()) {
        QVERIFY(!label->openExternalLinks());
        QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        // Turns the tool tip back into plain text. It equals the original only if the text was
        // escaped on its way in; otherwise the tags would be taken for markup and vanish.
        if (!label->toolTip().isEmpty())
            toolTips << QTextDocumentFragment::fromHtml(label->toolTip()).toPlainText();
    }
    QVERIFY(toolTips.contains(fixture.kettle->displayName()));
    QVERIFY(toolTips.contains(hostile + tail));
}

void TestCreatureDisplay::rebuildsOnceAtTheNextTick()
{
    PanelFixture fixture;
    CreatureWidget widget(fixture.window.get(), true);
    ResizableScrollArea *area = widget.display()->widget();
    // Asked again to show nothing, an empty panel stays as it is.
    widget.showCreature(nullptr);
    fixture.tick();
    // A QPointer turns null when its widget is deleted, so a new widget that happens to get the
    // old address is not mistaken for the same one.
    const QPointer<QWidget> empty = area->widget();
    widget.showCreature(nullptr);
    fixture.tick();
    QCOMPARE(area->widget(), empty.data());

    widget.showCreature(fixture.hound);
    // Before the tick there may be no container yet or an empty one; either way no rows.
    QVERIFY(!area->widget() || panelRows(widget.display()).isEmpty());
    fixture.tick();
    QPointer<QWidget> first = area->widget();
    QVERIFY(first);

    // A tick with nothing changed in between must leave the container in place.
    fixture.tick();
    QCOMPARE(area->widget(), first.data());
    // Another creature's update asks for nothing.
    fixture.kettle->notifyUpdated();
    fixture.tick();
    QCOMPARE(area->widget(), first.data());

    // Bloodied, the hound gets a conditions row: it comes into the rows shown.
    for (int i = 0; i < 10; ++i)
        fixture.hound->takeDamage(4, nullptr);
    // Taken after the ten hits but before the tick. They add up to 40 damage and leave 22 of 62,
    // yet the rows are still the old ones, so the single tick below brings exactly one more.
    const int rowCount = panelRows(widget.display()).size();
    fixture.tick();
    QCOMPARE(area->widget(), first.data());
    QCOMPARE(panelRows(widget.display()).size(), rowCount + 1);

    // Another creature is shown in the same container: its rows take the widgets of the rows
    // of the same shapes.
    widget.showCreature(fixture.snare);
    fixture.tick();
    QCOMPARE(area->widget(), first.data());
    QVERIFY(panelTexts(widget.display()).join('\n').contains("Snapping Reed Snare"));

    // Nothing to show: the rows go with their container, once the event loop is back, not while
    // the tick runs.
    widget.showCreature(nullptr);
    fixture.tick();
    QVERIFY(area->widget() != first.data());
    // Still there right after the tick, though no longer shown; the QTRY line then runs the event
    // loop until the container is deleted.
    QVERIFY(first);
    QTRY_VERIFY(!first);
}

void TestCreatureDisplay::scrollPositionKeptForTheSameCreature()
{
    PanelFixture fixture;
    CreatureWidget widget(fixture.window.get(), true);
    // Small enough that the stat block does not fit and the bar has something to scroll.
    widget.resize(300, 200);
    widget.show();
    widget.showCreature(fixture.hound);
    fixture.tick();
    QScrollBar *bar = widget.display()->widget()->verticalScrollBar();
    // The bar limits a value to its range, so with less room than this the 100 set next would not
    // be kept even without a refresh.
    QVERIFY(bar->maximum() > 100);
    bar->setValue(100);

    fixture.hound->takeDamage(5, nullptr);
    fixture.tick();
    QCOMPARE(bar->value(), 100);

    widget.showCreature(fixture.snare);
    fixture.tick();
    // A different creature starts at the top, even though its rows reuse the same container.
    QCOMPARE(bar->value(), 0);
}

void TestCreatureDisplay::multiSelectionShowsNoPowers()
{
    PanelFixture fixture;
    fixture.snare->setAlias(QStringLiteral("Reeds"));
    CreatureDisplay display(false, false);
    display.setCreatures({fixture.hound, fixture.kettle, fixture.snare});
    fixture.tick();
    const QStringList texts = panelTexts(&display);
    // Of several creatures, the first counts as the one shown.
    QCOMPARE(display.shownCreature(), fixture.hound);
    // Counts rows, so a name that is missing and one listed twice both fail; the name itself is
    // the failure message.
    for (const char *name : {"Cinder Hound (1)", "Kettle Brightfuse", "Snapping Reed Snare (1)"})
        QVERIFY2(texts.filter(QLatin1String(name)).size() == 1, name);
    QVERIFY(texts.filter(QStringLiteral("Searing Bite")).isEmpty());
    QVERIFY(texts.filter(QStringLiteral("Traits")).isEmpty());
    QVERIFY(texts.filter(QStringLiteral("Perception")).isEmpty());
    QVERIFY(texts.filter(QStringLiteral("<b>Str")).isEmpty());
    QCOMPARE(texts.filter(QStringLiteral("<i>Reeds</i>")).size(), 1);
}

// The labels keep the sizes they measured for their texts: every label of a panel that took
// other creatures' texts, and labels of one text in other fonts and wrappings, size as plain
// labels set up alike do.
void TestCreatureDisplay::contentStaysWithinANarrowPanel_data()
{
    // The number is the place in the test's list of hound, kettle and snare.
    QTest::addColumn<int>("which");
    QTest::newRow("monster") << 0;
    QTest::newRow("hero") << 1;
    QTest::newRow("trap") << 2;
}

// The panel cannot scroll sideways: in a dock narrower than its rows would like, the rows wrap
// within the panel's width instead of running on past its edge, where they would be cut off.
void TestCreatureDisplay::contentStaysWithinANarrowPanel()
{
    QFETCH(int, which);
    PanelFixture fixture;
    CreatureDisplay display(false, true);
    showIn(display, {QList<Creature *>{fixture.hound, fixture.kettle, fixture.snare}.at(which)},
           false);
    // Lets layout requests that are still waiting be carried out, so that the widths read below
    // are final.
    QCoreApplication::processEvents();
    const ResizableScrollArea *area = display.widget();
    QVERIFY(area->widget());
    // Measured against the viewport, not the whole area, because the frame and the vertical scroll
    // bar take their share of the width.
    QVERIFY2(area->widget()->width() <= area->viewport()->width(),
             qPrintable(QStringLiteral("%1 in %2").arg(area->widget()->width())
                            .arg(area->viewport()->width())));
}

void TestCreatureDisplay::labelsSizeAsPlainLabels()
{
    PanelFixture fixture;
    CreatureDisplay display(false, true);
    // The hound comes first and last, so at the end labels that have held two other creatures'
    // texts are measured with the first one's again.
    for (Creature *creature : {fixture.hound, fixture.kettle, fixture.snare, fixture.hound}) {
        showIn(display, {creature}, false);
        // The list is complete before the loop starts, so the twins that are briefly added to the
        // panel are not visited themselves.
        for (const QLabel *label : display.widget()->widget()->findChildren<QLabel *>()) {
            // An empty label sizes after what it showed before: it keeps no sizes.
            if (label->pixmap().isNull() && !label->text().isEmpty())
                compareWithPlainTwin(label);
        }
    }

    QWidget holder;
    const QString text = QStringLiteral("<b>Ember Spit</b> (standard; recharge 5 6) fire");
    QList<QLabel *> labels;
    for (const bool wrap : {true, false}) {
        for (const int size : {11, 12, 17}) {
            QLabel *label = PanelBuilder::panelLabel(text, wrap, true);
            // The holder now owns the labels and deletes them at the end of the test.
            label->setParent(&holder);
            QFont font = label->font();
            // The font is changed after the label got its text, so a size measured earlier must
            // not be used any more.
            font.setPixelSize(size);
            label->setFont(font);
            labels << label;
        }
    }
    // The second label is the wrapping one of 12 pixels; margins of its own have to count in its
    // sizes as well.
    labels.at(1)->setContentsMargins(4, 2, 4, 2);
    for (const QLabel *label : std::as_const(labels))
        compareWithPlainTwin(label);
}

// Changes the creatures and gives those to show next.
using Step = std::function<QList<Creature *>(PanelFixture &)>;

// For each row, "prepare" runs before the first showing and "change" before the second. "rowsKept"
// asks whether the panel then consists of the very same frames in the same order, and "shown" is a
// text that must be there afterwards.
void TestCreatureDisplay::refreshKeepsOrRemakesRows_data()
{
    QTest::addColumn<bool>("multi");
    QTest::addColumn<Step>("prepare");
    QTest::addColumn<Step>("change");
    QTest::addColumn<bool>("rowsKept");
    QTest::addColumn<QString>("shown");

    const auto ashBound = [](PanelFixture &fixture) {
        return powerNamed(fixture.hound, "Ash Bound");
    };
    const Step hound = [](PanelFixture &fixture) { return QList<Creature *>{fixture.hound}; };
    // The helper is captured by copy, because the steps stay in the table and run after this
    // function has returned.
    const Step houndUsedUp = [ashBound](PanelFixture &fixture) {
        ashBound(fixture)->markUsed(true);
        return QList<Creature *>{fixture.hound};
    };
    const Step houndBloodied = [](PanelFixture &fixture) {
        fixture.hound->takeDamage(40, nullptr);
        return QList<Creature *>{fixture.hound};
    };
    const Step kettleInRed = [](PanelFixture &fixture) {
        setPortrait(fixture.kettle, filledPixmap(Qt::red));
        return QList<Creature *>{fixture.kettle};
    };
    const Step houndAndKettle = [](PanelFixture &fixture) {
        return QList<Creature *>{fixture.hound, fixture.kettle};
    };

    // 62 hit points less 5 are 57: one text changes and the frames stay.
    QTest::newRow("damage") << false << hound << Step([](PanelFixture &fixture) {
        fixture.hound->takeDamage(5, nullptr);
        return QList<Creature *>{fixture.hound};
    }) << true << "<b>HP </b>57/62";
    QTest::newRow("power used") << false << hound << houndUsedUp << true << "<s><b>Ash Bound</b>";
    // The rows are joined by line breaks, so the leading one in the expected text asks for a row
    // that begins with the bare title, without the strike.
    QTest::newRow("power restored") << false << houndUsedUp << Step([ashBound](PanelFixture &fixture) {
        ashBound(fixture)->markUsed(false);
        return QList<Creature *>{fixture.hound};
    }) << true << "\n<b>Ash Bound</b>";
    // The conditions row is there before and after; its longer text wraps into more lines.
    QTest::newRow("longer conditions") << false << houndBloodied << Step([](PanelFixture &fixture) {
        fixture.addEffect(fixture.hound, EffectKind::Custom,
                          QStringLiteral("Caught in the smoke of the burning reeds, and coughing"));
        return QList<Creature *>{fixture.hound};
    }) << true << "coughing";
    // The alias row stays; the whole alias, cut short before, leaves its tool tip.
    QTest::newRow("long alias made short") << false << Step([](PanelFixture &fixture) {
        fixture.hound->setAlias(QString(300, QLatin1Char('s')));
        return QList<Creature *>{fixture.hound};
    }) << Step([](PanelFixture &fixture) {
        fixture.hound->setAlias(QStringLiteral("Smoke"));
        return QList<Creature *>{fixture.hound};
    }) << true << "<i>Smoke</i>";
    // The expected text is there before the change too; what must differ is the key of the pixmap
    // in panelLook.
    QTest::newRow("portrait changed") << false << kettleInRed << Step([](PanelFixture &fixture) {
        setPortrait(fixture.kettle, filledPixmap(Qt::blue));
        return QList<Creature *>{fixture.kettle};
    }) << true << "Kettle Brightfuse";
    QTest::newRow("effect added") << false << hound << Step([](PanelFixture &fixture) {
        fixture.addEffect(fixture.hound, EffectKind::Dazed);
        return QList<Creature *>{fixture.hound};
    }) << false << "Dazed";
    QTest::newRow("group closed") << false << hound << Step([](PanelFixture &fixture) {
        fixture.hound->toggleSectionFlag(5);
        return QList<Creature *>{fixture.hound};
    }) << false << "Standard Actions";
    QTest::newRow("another creature") << false << hound << Step([](PanelFixture &fixture) {
        return QList<Creature *>{fixture.snare};
    }) << false << "Snapping Reed Snare";
    // The hound's used power leaves struck out and grey rows behind, and none of that may remain
    // in the hero's panel.
    QTest::newRow("a hero after a monster") << false << houndUsedUp << Step([](PanelFixture &fixture) {
        return QList<Creature *>{fixture.kettle};
    }) << false << "Kettle Brightfuse";
    QTest::newRow("a monster after a hero's portrait") << false << kettleInRed << Step([](PanelFixture &fixture) {
        fixture.hound->takeDamage(40, nullptr);
        return QList<Creature *>{fixture.hound};
    }) << false << "<b>Conditions and Effects </b><br>Bloodied";
    QTest::newRow("a monster after a trap") << false << Step([](PanelFixture &fixture) {
        return QList<Creature *>{fixture.snare};
    }) << hound << false << "Cinder Hound";
    // The character has 30 hit points, so 3 damage give 27/30, while the hound's part stays as it
    // was.
    QTest::newRow("damage to one of several") << true << houndAndKettle << Step([](PanelFixture &fixture) {
        fixture.kettle->takeDamage(3, nullptr);
        return QList<Creature *>{fixture.hound, fixture.kettle};
    }) << true << "<b>HP </b>27/30";
    QTest::newRow("another selection") << true << houndAndKettle << Step([](PanelFixture &fixture) {
        return QList<Creature *>{fixture.hound, fixture.snare};
    }) << false << "Snapping Reed Snare";
}

// Whether the rows are kept or made anew, the panel looks as one made for the new state does.
void TestCreatureDisplay::refreshKeepsOrRemakesRows()
{
    QFETCH(bool, multi);
    QFETCH(Step, prepare);
    QFETCH(Step, change);
    QFETCH(bool, rowsKept);
    QFETCH(QString, shown);

    PanelFixture fixture;
    CreatureDisplay display(false, true);
    showIn(display, prepare(fixture), multi);
    const QList<QFrame *> before = panelRows(&display);
    QVERIFY(!before.isEmpty());
    const QStringList lookBefore = panelLook(&display);

    const QList<Creature *> next = change(fixture);
    showIn(display, next, multi);
    // Compares addresses only. Some of the earlier frames may be on their way out by now, so they
    // must not be used through this list.
    QCOMPARE(panelRows(&display) == before, rowsKept);
    QVERIFY2(panelTexts(&display).join('\n').contains(shown), qPrintable(shown));
    // Makes sure that the change reached the panel; without it, a display that ignored the tick
    // could pass as one that kept its rows.
    QVERIFY(panelLook(&display) != lookBefore);

    // Made after the change from the same creatures, so it has no earlier content to carry over
    // and serves as the measure for the refreshed panel.
    CreatureDisplay fresh(false, true);
    showIn(fresh, next, multi);
    QCOMPARE(panelLook(&display), panelLook(&fresh));
    QCoreApplication::processEvents();
    // Compares the pixels as well, which catches what texts, sheets and sizes do not tell, such as
    // a row drawn in the wrong place.
    QCOMPARE(display.widget()->grab().toImage(), fresh.widget()->grab().toImage());
}

void TestCreatureDisplay::rowsComeAndGo_data()
{
    QTest::addColumn<bool>("multi");
    QTest::addColumn<Step>("prepare");
    QTest::addColumn<Step>("change");
    // The rows made anew; the others keep their widgets.
    QTest::addColumn<int>("made");

    const Step hound = [](PanelFixture &fixture) { return QList<Creature *>{fixture.hound}; };
    const Step houndDazed = [](PanelFixture &fixture) {
        fixture.addEffect(fixture.hound, EffectKind::Dazed);
        return QList<Creature *>{fixture.hound};
    };
    const Step houndAndKettle = [](PanelFixture &fixture) {
        return QList<Creature *>{fixture.hound, fixture.kettle};
    };

    // The hound has no conditions at first, so being dazed adds one row and the rest can keep
    // their frames.
    QTest::newRow("effect comes") << false << hound << houndDazed << 1;
    // Rows that only go need no new frames, hence 0; the same holds for a closed group.
    QTest::newRow("effects go") << false << houndDazed << Step([](PanelFixture &fixture) {
        fixture.hound->reset(Creature::ResetPart::Effects);
        return QList<Creature *>{fixture.hound};
    }) << 0;
    QTest::newRow("group closed") << false << hound << Step([](PanelFixture &fixture) {
        fixture.hound->toggleSectionFlag(5);
        return QList<Creature *>{fixture.hound};
    }) << 0;
    // Both at once: the rows of the group go while the conditions row comes, and the one that
    // comes is still the only one made.
    QTest::newRow("group closed as an effect comes") << false << hound << Step([](PanelFixture &fixture) {
        fixture.hound->toggleSectionFlag(5);
        fixture.addEffect(fixture.hound, EffectKind::Dazed);
        return QList<Creature *>{fixture.hound};
    }) << 1;
    // The new row belongs in the middle of the panel's content, among the second creature's rows,
    // not at the end of the first one's.
    QTest::newRow("effect on the second of several") << true << houndAndKettle << Step([](PanelFixture &fixture) {
        fixture.addEffect(fixture.kettle, EffectKind::Dazed);
        return QList<Creature *>{fixture.hound, fixture.kettle};
    }) << 1;
}

// Rows that come or go for the same creatures: the rows that stay keep their widgets in their
// order, and the panel shows what one made for the new state shows.
void TestCreatureDisplay::rowsComeAndGo()
{
    QFETCH(bool, multi);
    QFETCH(Step, prepare);
    QFETCH(Step, change);
    QFETCH(int, made);

    PanelFixture fixture;
    CreatureDisplay display(false, true);
    showIn(display, prepare(fixture), multi);
    const QWidget *container = display.widget()->widget();
    const QList<QFrame *> before = panelRows(&display);

    const QList<Creature *> next = change(fixture);
    showIn(display, next, multi);
    QCOMPARE(display.widget()->widget(), container);
    const QList<QFrame *> after = panelRows(&display);
    QList<QFrame *> stayed;
    QList<QPointer<QFrame>> gone;
    // A QPointer can only be made from a widget that still exists. Removed rows are deleted by the
    // event loop, so this sorting has to come before processEvents below.
    for (QFrame *row : before) {
        if (after.contains(row))
            stayed << row;
        else
            gone << row;
    }
    QList<QFrame *> keptInOrder;
    // Collects the surviving rows in their new order; "stayed" holds the same rows in the old one,
    // so the two lists are equal only if no row changed places.
    for (QFrame *row : after) {
        if (before.contains(row))
            keptInOrder << row;
    }
    QCOMPARE(keptInOrder, stayed);
    // What is shown now less what was there before gives the frames that are new: if n rows all
    // stayed and n + 1 are shown, one was made.
    QCOMPARE(after.size() - stayed.size(), made);

    CreatureDisplay fresh(false, true);
    showIn(fresh, next, multi);
    QCOMPARE(panelTexts(&display), panelTexts(&fresh));
    QCOMPARE(panelLook(&display), panelLook(&fresh));
    QCoreApplication::processEvents();
    QCOMPARE(display.widget()->grab().toImage(), fresh.widget()->grab().toImage());
    // The rows that went are deleted once the event loop is back.
    for (const QPointer<QFrame> &row : gone)
        QTRY_VERIFY(!row);
}

// The summary's portrait: the creature's own, else a stand-in for its kind; in template view
// the button that picks one, greyed while no creature is shown.
void TestCreatureDisplay::summaryPortrait_data()
{
    using Pick = std::function<Creature *(PanelFixture &)>;
    QTest::addColumn<bool>("templateView");
    QTest::addColumn<Pick>("pick");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("enabled");

    const Pick none = [](PanelFixture &) -> Creature * { return nullptr; };
    const Pick hound = [](PanelFixture &fixture) { return fixture.hound; };
    const Pick kettle = [](PanelFixture &fixture) { return fixture.kettle; };
    const Pick kettleInRed = [](PanelFixture &fixture) {
        setPortrait(fixture.kettle, filledPixmap(Qt::red));
        return fixture.kettle;
    };
    QTest::newRow("nobody") << false << none << "no-icon" << true;
    QTest::newRow("a monster") << false << hound << "monster-shield" << true;
    QTest::newRow("a character") << false << kettle << "hero-shield" << true;
    QTest::newRow("a portrait") << false << kettleInRed << QString() << true;
    // The only row in which the button must be disabled, as there is no creature to pick a
    // portrait for.
    QTest::newRow("template, nobody") << true << none << "select-portrait" << false;
    QTest::newRow("template, no portrait") << true << hound << "select-portrait" << true;
    QTest::newRow("template, a portrait") << true << kettleInRed << QString() << true;
}

void TestCreatureDisplay::summaryPortrait()
{
    QFETCH(bool, templateView);
    // The short name Pick exists only inside the function that fills the table, so the type is
    // written out; it has to be the same type as that column's.
    QFETCH(std::function<Creature *(PanelFixture &)>, pick);
    QFETCH(QString, picture);
    QFETCH(bool, enabled);

    PanelFixture fixture;
    CreatureDisplay display(templateView, !templateView);
    Creature *creature = pick(fixture);
    display.setCreature(creature);
    fixture.tick();

    // The rows with an empty picture name all pick a creature, so it is not null where its
    // portrait is read.
    const QPixmap expected = picture.isEmpty()
        ? creature->portrait()
        : QPixmap(QStringLiteral(":/images/%1.png").arg(picture));
    // An image name that cannot be loaded gives a null pixmap, which would equal a missing
    // portrait in the comparisons below.
    QVERIFY(!expected.isNull());
    // The portrait stands in the first cell of the summary's grid, as a tool button in template
    // view and as a label otherwise.
    QWidget *portrait = display.layout()->itemAtPosition(0, 0)->widget();
    QCOMPARE(portrait->isEnabled(), enabled);
    if (templateView) {
        const QIcon icon = qobject_cast<QToolButton *>(portrait)->icon();
        const QSize size = portrait->size();
        // Both sides go through an icon at the button's size, so they are scaled alike and only
        // the picture can differ.
        QCOMPARE(icon.pixmap(size).toImage(), QIcon(expected).pixmap(size).toImage());
    } else {
        QCOMPARE(qobject_cast<QLabel *>(portrait)->pixmap().toImage(), expected.toImage());
    }
}

// The class with Q_OBJECT stands in this source file, so the code generated for it has to be
// included after the class.
QTEST_MAIN(TestCreatureDisplay)
#include "tst_creaturedisplay.moc"
