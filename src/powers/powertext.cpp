/*
 * Writes powers as records of keys and values, and reads such records into the current header and
 * the steps. Header values equal to the baseline are left out, so restoring them depends on the
 * power already holding its baseline values when a record is read. A "result" line picks the list
 * and each "effect" line starts a step, which then handles its own keys. Reading stops at the
 * first line it cannot use and hands it back.
 */
#include "powers/powertext.h"

#include "core/gamelimits.h"
#include "powers/creaturepower.h"
#include "powers/keyvalue.h"
#include "powers/powerlist.h"
#include "powers/powerstep.h"
#include "powers/powerstepfactory.h"

#include <QLatin1String>

namespace {

struct Word
{
    int code;
    const char *word;
};

// Writing takes the first word of a code; the later ones are read as well.
const Word AttackTypeWords[] = {
    {3, "melee-basic"}, {4, "melee"}, {5, "ranged-basic"}, {6, "ranged"}, {7, "area-basic"},
    {8, "area"},        {9, "close-basic"}, {10, "close"}, {11, "aura"},
};
const Word ActionWords[] = {
    {4, "trait"}, {5, "standard"}, {6, "move"}, {7, "minor"}, {8, "free"}, {9, "triggered"},
};
const Word UsageWords[] = {
    {1, "at-will"},     {2, "encounter"},   {3, "2/encounter"}, {4, "3/encounter"},
    {5, "4/encounter"}, {7, "recharge2"},   {8, "recharge3"},   {9, "recharge4"},
    {10, "recharge5"},  {11, "recharge6"},  {12, "daily"},
};
// Code 10 stands twice: it is written as "non-trackable", while "nobody" is still read as 10.
// Swapping the two would change what gets written.
const Word TargetWords[] = {
    {1, "creature"}, {2, "enemy"},   {3, "ally"},   {4, "other-ally"},     {5, "ally-and-self"},
    {6, "self"},     {7, "current"}, {8, "target"}, {9, "none"},           {10, "non-trackable"},
    {10, "nobody"},
};
const Word StatusWords[] = {
    {CreaturePower::UserPower, "user-power"}, {CreaturePower::StatPower, "stat-power"},
};
// Indexed by the value of PowerProgram::List, so the order must match the enum.
const char *const ListWords[PowerProgram::ListCount] = {"hit", "miss", "effect"};

const char NumberSeparator[] = "-to-";
const char ManyWord[] = "many";

template<size_t N>
const char *wordOf(const Word (&words)[N], int code)
{
    for (const Word &word : words) {
        if (word.code == code)
            return word.word;
    }
    return nullptr;
}

// A word of the table sets the field; any other leaves it as it was.
template<size_t N>
void readWord(const Word (&words)[N], const QString &value, int &field)
{
    for (const Word &word : words) {
        if (value == QLatin1String(word.word)) {
            field = word.code;
            return;
        }
    }
}

QString joinedLines(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n'));
}

template<size_t N>
void writeChangedWord(KeyValueWriter &writer, const char *key, const Word (&words)[N],
                      int current, int baseline)
{
    if (current == baseline)
        return;
    if (const char *word = wordOf(words, current))
        writer.putText(key, word);
}

void writeRange(KeyValueWriter &writer, const char *whoKey, const char *numberKey,
                const TargetRange &current, const TargetRange &baseline)
{
    writeChangedWord(writer, whoKey, TargetWords, current.who, baseline.who);
    if (current.min == baseline.min && current.max == baseline.max)
        return;
    // A range that makes no proper pair is dropped: both ends must be set, and the lower one must
    // be a plain number not above the upper. With a baseline of 1 to 1, a current range of 1 to 3
    // gives "1-to-3".
    if (current.min == TargetRange::Unset || current.min == TargetRange::Many
        || current.max == TargetRange::Unset || current.min > current.max)
        return;
    const QString max = current.max == TargetRange::Many ? QLatin1String(ManyWord)
                                                         : QString::number(current.max);
    writer.putString(numberKey, QString::number(current.min) + QLatin1String(NumberSeparator) + max);
}

// "m-to-n" or "m-to-many"; a bare count means from one up to it.
void readRangeNumbers(const QString &value, TargetRange &range)
{
    const QLatin1String separator(NumberSeparator);
    QString rest = value;
    const qsizetype at = value.indexOf(separator);
    // "2-to-4" splits at position 1 into "2" and "4"; a bare "3" has no separator and gives 1 to
    // 3. Text that is no number counts as 0 before it is bounded between Unset and
    // GameLimit::Count.
    if (at >= 0) {
        range.min = qBound(TargetRange::Unset, value.left(at).toInt(), GameLimit::Count);
        rest = value.mid(at + separator.size());
        // Anything from a second separator on is dropped: "1-to-2-to-5" reads as 1 to 2.
        const qsizetype second = rest.indexOf(separator);
        if (second >= 0)
            rest.truncate(second);
    } else {
        range.min = 1;
    }
    range.max = rest == QLatin1String(ManyWord)
        ? TargetRange::Many
        : qBound(TargetRange::Unset, rest.toInt(), GameLimit::Count);
}

bool readRangeKey(const QString &key, const QString &value, PowerHeader &header)
{
    static const struct {
        const char *whoKey;
        const char *numberKey;
        TargetRange PowerHeader::*range;
    } rangeKeys[] = {
        {"apply-to", "apply-to-number", &PowerHeader::hit},
        {"miss-apply-to", "miss-apply-to-number", &PowerHeader::miss},
        {"effect-apply-to", "effect-apply-to-number", &PowerHeader::effect},
    };
    for (const auto &keys : rangeKeys) {
        if (key == QLatin1String(keys.whoKey)) {
            // An unknown word leaves the target as it was, but the key still counts as handled, so
            // the record goes on.
            readWord(TargetWords, value, (header.*keys.range).who);
            return true;
        }
        if (key == QLatin1String(keys.numberKey)) {
            readRangeNumbers(value, header.*keys.range);
            return true;
        }
    }
    return false;
}

// The header keys of a power record; false for any other key.
bool readHeaderKey(const QString &key, const QString &value, CreaturePower &power)
{
    PowerHeader &header = power.current;
    if (key == QLatin1String("status"))
        readWord(StatusWords, value, power.status);
    else if (key == QLatin1String("header"))
        header.text = value;
    else if (key == QLatin1String("flavor"))
        header.flavor = value;
    else if (key == QLatin1String("description"))
        header.description = value.split(QLatin1Char('\n'));
    else if (key == QLatin1String("type"))
        readWord(AttackTypeWords, value, header.attackType);
    else if (key == QLatin1String("when"))
        readWord(ActionWords, value, header.action);
    else if (key == QLatin1String("usage"))
        readWord(UsageWords, value, header.usage);
    else
        return readRangeKey(key, value, header);
    return true;
}

PowerProgram::List listFromWord(const QString &word, PowerProgram::List list)
{
    for (PowerProgram::List each : PowerProgram::Lists) {
        if (word == QLatin1String(ListWords[size_t(each)]))
            return each;
    }
    // An unknown word keeps the list in use, so the steps after it join the previous ones.
    return list;
}

} // namespace

void CreaturePower::write(KeyValueWriter &writer, bool asAction) const
{
    writer.putSeparator();
    writer.putString(asAction ? "action" : "power", name);
    // Only the user status is written; without a status line the reader leaves the status as it
    // finds it.
    if (status == UserPower)
        writer.putText("status", wordOf(StatusWords, UserPower));
    if (current.text != baseline.text)
        writer.putString("header", current.text);
    if (current.flavor != baseline.flavor)
        writer.putString("flavor", current.flavor);
    // Compared as joined text, so an empty list and a list of one empty line count as equal.
    const QString description = joinedLines(current.description);
    if (description != joinedLines(baseline.description))
        writer.putString("description", description);
    writeChangedWord(writer, "type", AttackTypeWords, current.attackType, baseline.attackType);
    writeChangedWord(writer, "when", ActionWords, current.action, baseline.action);
    writeChangedWord(writer, "usage", UsageWords, current.usage, baseline.usage);
    writeRange(writer, "apply-to", "apply-to-number", current.hit, baseline.hit);
    writeRange(writer, "effect-apply-to", "effect-apply-to-number", current.effect,
               baseline.effect);

    for (PowerProgram::List list : PowerProgram::Lists) {
        for (int i = 0; i < program.stepCount(list); ++i) {
            // One "result" line opens each list that has steps: two hit steps and one effect step
            // give "hit", two steps, "effect", one step.
            if (i == 0)
                writer.putText("result", ListWords[size_t(list)]);
            program.step(i, list)->write(writer);
        }
    }
}

QByteArray CreaturePower::toText(const char *separator, bool asAction) const
{
    KeyValueWriter writer(separator);
    write(writer, asAction);
    return writer.text();
}

// A step word this program does not know ends the record at that line, so that whoever reads
// on (the saved actions keep what they cannot read) still sees it.
void CreaturePower::read(KeyValueReader &reader)
{
    // addStep appends, so old steps would otherwise stay in front of the ones read. Steps before
    // the first "result" line go to the hit list.
    program.clear();
    PowerProgram::List list = PowerProgram::List::Hit;
    while (reader.next()) {
        const QString key = reader.key();
        const QString value = reader.value();
        if (readHeaderKey(key, value, *this))
            continue;
        if (key == QLatin1String("result")) {
            list = listFromWord(value, list);
            continue;
        }
        // The opening line of a following record ends the loop here too: "power" is no header key.
        // The caller must therefore have taken this record's own opening line, with the name,
        // before calling.
        if (key != QLatin1String("effect"))
            break;
        const std::optional<PowerStep::Kind> kind = stepKindFromWord(value);
        if (!kind)
            break;
        // The new step is never null here, as stepKindFromWord gives only kinds the factory has a
        // case for. The key that ended the step's own reading comes back on the next turn of the
        // loop.
        program.addStep(*kind, list)->read(reader);
    }
    reader.rewind();
}

QByteArray powerListText(const PowerList &list, const char *separator, bool onlyChanged)
{
    // One writer collects the whole list; each power's write begins with putSeparator, so nothing
    // has to be added between records here.
    KeyValueWriter writer(separator);
    for (int i = 0; i < list.count(); ++i) {
        const CreaturePower *power = list.at(i);
        if (!onlyChanged || power->isChanged())
            power->write(writer, false);
    }
    return writer.text();
}

QString changedPowersText(const PowerList &list, const char *separator)
{
    return QString::fromUtf8(powerListText(list, separator, true));
}
