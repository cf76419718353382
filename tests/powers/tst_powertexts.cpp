/*
 * Checks the texts a power shows to the user: whom it targets, its title as HTML, and its usage.
 * The rows put plain numbers into the current header of a new CreaturePower, call one text
 * function and compare the whole string, so wording, spacing and tag order are all fixed by them.
 * The title takes its struck or counted form from usage and usageState together. A last test ties
 * the HTML to the image resources it names.
 */
#include "powers/creaturepower.h"
#include "powers/powertexts.h"

#include <QImage>
#include <QImageReader>
#include <QTest>

class TestPowerTexts : public QObject
{
    Q_OBJECT

private slots:
    void targetText_data();
    void targetText();
    void titleHtml_data();
    void titleHtml();
    void usageText_data();
    void usageText();
    void rechargeDiceImagesExist();
};

// The list column is 0 for hit, 1 for miss and 2 for effect, and who selects the noun. With no
// range set, the hit text still asks for "at least one" target, while the effect text does not.
void TestPowerTexts::targetText_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("who");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("text");
    const int unset = TargetRange::Unset;
    const int many = TargetRange::Many;
    QTest::newRow("hit never set") << 0 << 0 << unset << unset << "Any number (at least one) of Creatures";
    QTest::newRow("effect never set") << 2 << 0 << unset << unset << "Any number of Creatures";
    QTest::newRow("one enemy") << 0 << 2 << 1 << 1 << "One Enemy";
    QTest::newRow("one to three") << 0 << 2 << 1 << 3 << "One to three Enemies";
    QTest::newRow("two enemies") << 0 << 2 << 2 << 2 << "Two Enemies";
    QTest::newRow("two to five") << 0 << 4 << 2 << 5 << "Two to five Allies (not Self)";
    // Neighbouring bounds are joined by "or" and wider ones by "to": 1 and 2 give "One or two", 1
    // and 3 give "One to three".
    QTest::newRow("one or two") << 0 << 1 << 1 << 2 << "One or two Creatures";
    // An open upper bound is worded by its minimum: 3 gives "at least three", and a minimum of
    // many drops the bracket.
    QTest::newRow("at least three") << 0 << 2 << 3 << many << "Any number (at least three) of Enemies";
    QTest::newRow("many least") << 0 << 2 << many << many << "Any number of Enemies";
    // A minimum of 0 reads "Up to two" for a maximum of 2, but "Zero or one" with a singular noun
    // for a maximum of 1.
    QTest::newRow("up to two") << 2 << 3 << 0 << 2 << "Up to two Allies";
    QTest::newRow("zero or one") << 2 << 1 << 0 << 1 << "Zero or one Creature";
    QTest::newRow("miss by hit range") << 1 << 2 << 1 << 1 << "One Enemy";
    QTest::newRow("self and one ally") << 0 << 5 << 1 << 1 << "Self and One Ally";
    QTest::newRow("self and allies") << 2 << 5 << unset << unset << "Self and Any number of Allies";
    QTest::newRow("self or none") << 2 << 6 << 0 << 1 << "Self (or none)";
    QTest::newRow("self") << 0 << 6 << unset << unset << "Self";
    QTest::newRow("current or none") << 2 << 7 << unset << unset << "Current Creature (or none)";
    // The range plays no part for this kind: 1 to 1 still gives the plural. Kind 9 below is worded
    // by the list instead.
    QTest::newRow("targets") << 2 << 8 << 1 << 1 << "Targets";
    QTest::newRow("no attack") << 0 << 9 << unset << unset << "No Attack";
    QTest::newRow("no effect") << 2 << 9 << unset << unset << "No Effect";
    QTest::newRow("non-trackable") << 2 << 10 << unset << unset << "Non-trackable Power";
    QTest::newRow("unknown kind") << 0 << 11 << 1 << 1 << "";
}

void TestPowerTexts::targetText()
{
    QFETCH(int, list);
    QFETCH(int, who);
    QFETCH(int, min);
    QFETCH(int, max);
    CreaturePower power;
    // The miss text is built from the hit range. If it used this one, the row "miss by hit range"
    // would speak of allies and fail.
    power.current.miss = {3, 0, 5};
    // List 1 therefore writes the row's range into hit as well.
    TargetRange &range = list == 2 ? power.current.effect : power.current.hit;
    range = {who, min, max};
    QTEST(power.targetText(*PowerProgram::listAt(list)), "text");
}

// For powers with several uses the total is usage minus 1 and the spent count is state minus 1.
// Usage 4 with state 2 gives (1/3), and usage 3 with state 3 gives (2/2).
void TestPowerTexts::titleHtml_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("attackType");
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("html");
    QTest::newRow("melee basic") << "Claw" << 3 << 1 << 0 << false << ""
                                 << "<img src=':/images/stats/S2.gif'> <b>Claw</b>";
    QTest::newRow("no attack type") << "Claw" << 0 << 1 << 0 << false << "" << "<b>Claw</b>";
    QTest::newRow("type without icon") << "Claw" << 13 << 1 << 0 << false << ""
                                       << "<img src=''> <b>Claw</b>";
    // A spent power is struck through together with its header. The highlighted row below is
    // underlined instead; the two marks do not combine.
    QTest::newRow("spent encounter") << "Roar" << 0 << 2 << 1 << false << "Close burst 2"
                                     << "<s><b>Roar</b> Close burst 2</s>";
    QTest::newRow("spent, highlighted") << "Roar" << 0 << 2 << 1 << true << "Close burst 2"
                                        << "<u><b>Roar</b> Close burst 2</u>";
    // The counter stands outside the struck part and stays readable.
    QTest::newRow("two uses spent") << "Bite" << 0 << 3 << 3 << false << ""
                                    << "<s><b>Bite</b></s> <small>(2/2)</small>";
    QTest::newRow("one of three used") << "Bite" << 0 << 4 << 2 << false << ""
                                       << "<b>Bite</b> <small>(1/3)</small>";
    // State 1 strikes an encounter power but has no effect on usage 1, which does not run out.
    QTest::newRow("at-will never struck") << "Bite" << 0 << 1 << 1 << false << ""
                                          << "<b>Bite</b>";
    // Bare inline tags and complete character entities in the header pass through unchanged, and
    // the case of a tag does not matter.
    QTest::newRow("header keeps inline tags")
        << "Bolt" << 0 << 1 << 0 << false << "(M) &bull; <b>Fire</b> <I>hot</I><br/>&#8212;"
        << "<b>Bolt</b> (M) &bull; <b>Fire</b> <I>hot</I><br/>&#8212;";
    // Tags are judged one by one: the opening b tag has an attribute and is escaped, while its
    // bare closing tag stays. An ampersand that starts no complete entity is escaped too.
    QTest::newRow("header markup escaped")
        << "Bolt" << 0 << 1 << 0 << false
        << "<img src=x onerror=y> <a href=\"u\">link</a> <b class=c>x</b> R&D &bogus"
        << "<b>Bolt</b> &lt;img src=x onerror=y&gt; &lt;a href=&quot;u&quot;&gt;link&lt;/a&gt; "
           "&lt;b class=c&gt;x</b> R&amp;D &amp;bogus";
    // Image tags pass when they have the form usageText() writes for the recharge dice.
    QTest::newRow("recharge dice kept")
        << "Spit" << 0 << 6 << 0 << false
        << "&bull; <b>Recharge</b> <img src=':/images/stats/5a.gif'> <img src=':/images/stats/6a.gif'>"
        << "<b>Spit</b> &bull; <b>Recharge</b> <img src=':/images/stats/5a.gif'> "
           "<img src=':/images/stats/6a.gif'>";
    // That exception does not reach other paths, even one that begins with the same folder.
    QTest::newRow("other images escaped")
        << "Spit" << 0 << 1 << 0 << false
        << "<img src=':/images/stats/../x.png'> <img src='/tmp/a.png'>"
        << "<b>Spit</b> &lt;img src=':/images/stats/../x.png'&gt; &lt;img src='/tmp/a.png'&gt;";
    // The name is treated as plain text, so the i tag that a header may keep is escaped here.
    QTest::newRow("name escaped") << "<i>Bolt</i> & co" << 0 << 0 << 0 << false << ""
                                  << "<b>&lt;i&gt;Bolt&lt;/i&gt; &amp; co</b>";
}

void TestPowerTexts::titleHtml()
{
    CreaturePower power;
    QFETCH(QString, name);
    QFETCH(int, attackType);
    QFETCH(int, usage);
    QFETCH(int, state);
    QFETCH(bool, highlighted);
    QFETCH(QString, header);
    power.name = name;
    power.current.attackType = attackType;
    power.current.usage = usage;
    power.usageState = state;
    power.current.text = header;
    QTEST(power.titleHtml(highlighted), "html");
}

void TestPowerTexts::usageText_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<QString>("text");
    // Builds the expected dice from the given face up to 6, each with a blank before it: faces(2)
    // gives five images and faces(6) gives one.
    const auto faces = [](int from) {
        QString html;
        for (int face = from; face <= 6; ++face)
            html += QStringLiteral(" <img src=':/images/stats/%1a.gif'>").arg(face);
        return html;
    };
    QTest::newRow("none") << 0 << "";
    QTest::newRow("at-will") << 1 << "At-Will";
    QTest::newRow("encounter") << 2 << "Encounter";
    QTest::newRow("4/encounter") << 5 << "4/Encounter";
    // Plain Recharge shows the same dice as recharge 2. In the numbered rows the first face is
    // usage minus 5, so 8 starts at 3 and 11 at 6.
    QTest::newRow("recharge") << 6 << "Recharge" + faces(2);
    QTest::newRow("recharge 2") << 7 << "Recharge" + faces(2);
    QTest::newRow("recharge 3") << 8 << "Recharge" + faces(3);
    QTest::newRow("recharge 6") << 11 << "Recharge" + faces(6);
    QTest::newRow("daily") << 12 << "Daily";
    QTest::newRow("unknown") << 13 << "";
}

void TestPowerTexts::usageText()
{
    QFETCH(int, usage);
    // The leading colons are needed, because inside the class the plain name finds the test slot
    // and hides the free function.
    QTEST(::usageText(usage), "text");
}

// usageText() puts these paths into its HTML as mere text, so the string comparisons above would
// pass even if an image were absent.
void TestPowerTexts::rechargeDiceImagesExist()
{
    for (int face = 2; face <= 6; ++face) {
        QImageReader reader(QStringLiteral(":/images/stats/%1a.gif").arg(face));
        // Asked before decoding; an empty or different answer points to a missing resource, a
        // missing GIF plugin or a file of another kind.
        QCOMPARE(reader.format(), QByteArray("gif"));
        const QImage image = reader.read();
        // Decoding can still fail after the format was recognised, so the message carries the file
        // name and the reader's own reason.
        QVERIFY2(!image.isNull(), qPrintable(reader.fileName() + ": " + reader.errorString()));
    }
}

QTEST_MAIN(TestPowerTexts)
#include "tst_powertexts.moc"
