// Reads the outside texts a data folder may hold, at about 100 KB and about 3 MB each, and prints
// the cost per byte of each reader and the ratio of the two. A reader whose cost grows with the
// square of the text shows a ratio far above 1; the target is at most 1.5.
//
// The readers: a character's own key=value text with many powers, an "actions.txt" with many
// saved actions, and pasted stat blocks: a monster with many powers and a trap with many lines. Their powers come in no particular
// order of names and action codes, so that every one is placed among those read before it.

#include "creaturefiles/creatureloader.h"
#include "powers/actions.h"
#include "powers/keyvalue.h"
#include "records/creaturedata.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int SmallSize = 100 * 1024;
constexpr int LargeSize = 3 * 1024 * 1024;
// Every measurement is repeated until this much time has passed, so that its figure is not
// lost in the clock's noise.
constexpr qint64 MinimumNs = 200 * 1000 * 1000;
constexpr int Tries = 5;

const char *const ActionWords[] = {"trait", "standard", "move", "minor", "free", "triggered"};

// The numbers 0..count-1 in a scattered order, so that the names do not arrive sorted.
int scattered(int i, int count)
{
    return int((qint64(i) * 7919) % count);
}

// A name of two capitalised words, as a stat block writes it: "Power Bcda".
QByteArray powerName(int number)
{
    QByteArray letters(4, 'a');
    for (int i = 3; i >= 0; --i, number /= 26)
        letters[i] = char('a' + number % 26);
    letters[0] = char(letters[0] - 'a' + 'A');
    return "Power " + letters;
}

QByteArray powerRecord(const char *nameKey, int number, int action, const char *separator)
{
    QByteArray record;
    const auto put = [&record, separator](const QByteArray &line) {
        record += line + separator;
    };
    record += separator;
    put(QByteArray(nameKey) + "=" + powerName(number));
    put("status=user-power");
    put(QByteArray("when=") + ActionWords[action % 6]);
    put("usage=at-will");
    put("header=(standard; at-will) &bull; <b>Fire</b>");
    put("description=Ranged 10; +9 vs. Reflex\\n2d6 + 3 fire damage.");
    put("result=hit");
    put("effect=damage");
    put("dice-type=6");
    put("dice-number=2");
    put("dice-adjustment=3");
    put("hp=0");
    put("multi-damage=no");
    return record;
}

QByteArray recordsOfSize(const QByteArray &head, const char *nameKey, const char *separator,
                         int size)
{
    const int recordSize = int(powerRecord(nameKey, 0, 0, separator).size());
    const int count = qMax(1, (size - int(head.size())) / recordSize);
    QByteArray text = head;
    text.reserve(size + recordSize);
    for (int i = 0; i < count; ++i)
        text += powerRecord(nameKey, scattered(i, count), i * 5 / 3, separator);
    return text;
}

QByteArray characterText(int size)
{
    const QByteArray head = "name=Kara\nclass=Fighter\nrace=Human\nrole=Defender\nlevel=5\n"
                            "hit-points=48\nsurge-value=12\nhealing-surges=10\nspeed=6\n";
    return recordsOfSize(head, "power", "\n", size);
}

QByteArray actionsText(int size)
{
    return recordsOfSize(QByteArray(), "power", "\r\n", size);
}

QByteArray statBlockPower(int number, int kind)
{
    const QByteArray name = powerName(number);
    switch (kind % 4) {
    case 0:
        return "m " + name + " (standard; at-will) \xe2\x80\xa2 Fire\n"
               "+11 vs. AC; 1d8 + 4 fire damage.\n";
    case 1:
        return name + " (minor; encounter) \xe2\x80\xa2 Fear\n"
               "Close burst 3; +5 vs. Will; the target is dazed (save ends).\n";
    case 2:
        return name + " (Cold) aura 1; any creature that starts its turn in the aura takes 3 "
               "cold damage.\n";
    default:
        return name + " (immediate reaction, when an enemy hits the wight; recharge 5) "
               "\xe2\x80\xa2 Necrotic\nThe wight makes a claw attack against the enemy.\n";
    }
}

QByteArray statBlockText(int size)
{
    QByteArray text = "Bog Wight Level 4 Brute\n"
                      "Medium natural humanoid (undead) XP 175\n"
                      "Initiative +2 Senses Perception +3; darkvision\n"
                      "HP 68; Bloodied 34\n"
                      "AC 16; Fortitude 17, Reflex 14, Will 15\n"
                      "Speed 5, swamp walk\n";
    const QByteArray footer = "Alignment Evil Languages Common\n"
                              "Str 19 (+6) Dex 10 (+2) Wis 12 (+3)\n"
                              "Con 17 (+5) Int 8 (+1) Cha 11 (+2)\n";
    const int powerSize = int(statBlockPower(0, 0).size() + statBlockPower(0, 3).size()) / 2;
    const int count = qMax(1, (size - int(text.size() + footer.size())) / powerSize);
    text.reserve(size + powerSize);
    for (int i = 0; i < count; ++i)
        text += statBlockPower(scattered(i, count), i * 7 / 5);
    return text + footer;
}

// A trap whose lines ran together when it was copied, so that the reader puts line breaks back.
QByteArray trapText(int size)
{
    QByteArray text = "Glyph of Cinders\nLevel 5 Trap\nXP 200\n"
                      "A sigil of smouldering red lines is etched into the flagstones.\n"
                      "Trap: The glyph erupts in flame when a creature steps on it.\n";
    const QByteArray part =
        "Perception DC 20: The character notices the glyph.Arcana DC 15: The character "
        "recognises it.Trigger When a creature enters the square, the glyph attacks.Attack "
        "Immediate Reaction Close burst 1 Target: Each creature in the burst Attack: +8 vs. "
        "Reflex Hit: 2d8 + 4 fire damage.\n";
    text.reserve(size + part.size());
    while (text.size() + part.size() <= size)
        text += part;
    return text;
}

// Nanoseconds per byte read, and how many powers one reading gave. The small text is read as
// many times as it takes to make up the large one, and every result is kept until the round
// ends, so that both sizes leave the same amount of memory in use.
struct Cost
{
    double nsPerByte;
    int powers;
};

using Reader = std::function<std::shared_ptr<void>(const QByteArray &, int &)>;

Cost measure(const QByteArray &text, int copies, const Reader &read)
{
    QElapsedTimer timer;
    timer.start();
    int rounds = 0;
    int powers = 0;
    do {
        std::vector<std::shared_ptr<void>> results;
        results.reserve(size_t(copies));
        for (int i = 0; i < copies; ++i)
            results.push_back(read(text, powers));
        ++rounds;
    } while (timer.nsecsElapsed() < MinimumNs);
    return {double(timer.nsecsElapsed()) / rounds / copies / double(text.size()), powers};
}

std::shared_ptr<void> readCreature(bool isMonster, const QByteArray &text, int &powers)
{
    auto data = std::make_shared<CreatureData>();
    loadCreatureData(isMonster, text, *data, QString(), QStringLiteral("Bench"), false);
    powers = data->powers.count();
    return data;
}

std::shared_ptr<void> readActions(const QByteArray &text, int &powers)
{
    auto actions = std::make_shared<Actions>();
    KeyValueReader reader(text);
    actions->parse(reader);
    powers = int(actions->list(false).size());
    return actions;
}

void report(const char *name, const std::function<QByteArray(int)> &make, const Reader &read)
{
    const QByteArray small = make(SmallSize);
    const QByteArray large = make(LargeSize);
    const int copies = int(large.size() / small.size());
    Cost smallCost = measure(small, copies, read);
    Cost largeCost = measure(large, 1, read);
    // Other work on the machine only ever adds time: the best of several tries counts.
    for (int i = 1; i < Tries; ++i) {
        smallCost.nsPerByte = qMin(smallCost.nsPerByte, measure(small, copies, read).nsPerByte);
        largeCost.nsPerByte = qMin(largeCost.nsPerByte, measure(large, 1, read).nsPerByte);
    }
    std::printf("%-22s %5lld KB: %7.1f ns/byte (%6d powers)  %5lld KB: %7.1f ns/byte (%7d powers)"
                "  ratio %.2f\n",
                name, qint64(small.size() / 1024), smallCost.nsPerByte, smallCost.powers,
                qint64(large.size() / 1024), largeCost.nsPerByte, largeCost.powers,
                largeCost.nsPerByte / smallCost.nsPerByte);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    report("key=value character", characterText, [](const QByteArray &text, int &powers) {
        return readCreature(false, text, powers);
    });
    report("actions.txt", actionsText, readActions);
    const Reader readMonster = [](const QByteArray &text, int &powers) {
        return readCreature(true, text, powers);
    };
    report("pasted stat block", statBlockText, readMonster);
    report("pasted trap", trapText, readMonster);
    std::printf("ratio: cost per byte at 3 MB against 100 KB (1.00 = linear, target <= 1.50)\n");
    return 0;
}
