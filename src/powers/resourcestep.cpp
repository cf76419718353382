/*
 * Offers the editor's choices for an action point and second wind change, and stores the change as
 * key=value entries. The two ends of the action point range, 10000 and -10000, are marks and not
 * amounts, so choices, writing and reading all treat 9999 as the largest real number either way.
 */
#include "powers/resourcestep.h"

#include "powers/keyvalue.h"

ResourceStep::ResourceStep()
    : PowerStep(Kind::Resource)
{
}

QList<Choice> ResourceStep::actionPointChoices(int current)
{
    QList<Choice> choices{{tr("Reset to 1"), ResetActionPoints}};
    // Changes from -2 to 2 have fixed rows, so just larger ones get their own, placed to keep the
    // list falling from adding to using: 4 puts "Add 4" above "Add 2", and -5 puts "Use 5" below
    // "Use 2".
    if (current >= 3 && current <= 9999)
        choices.append({tr("Add %1").arg(current), current});
    choices.append({{tr("Add 2"), 2}, {tr("Add 1 (Milestone)"), 1}, {QString(), 0},
                    {tr("Use 1"), -1}, {tr("Use 2"), -2}});
    if (current >= -9999 && current <= -3)
        choices.append({tr("Use %1").arg(-current), current});
    choices.append({tr("Lose All"), LoseAll});
    return choices;
}

QList<Choice> ResourceStep::secondWindChoices()
{
    return {{tr("Regain"), RegainSecondWind},
            {QString(), 0},
            {tr("Use"), UseSecondWind},
            {tr("Lose"), LoseSecondWind}};
}

void ResourceStep::write(KeyValueWriter &writer) const
{
    writer.putText("effect", "use-resource");
    if (m_actionPoints > 9999)
        writer.putText("action-points", "reset");
    else if (m_actionPoints < -9999)
        writer.putText("action-points", "-all");
    else
        writer.putInt("action-points", m_actionPoints);

    switch (m_secondWind) {
    case RegainSecondWind:
        writer.putText("second-wind", "regain");
        break;
    case UseSecondWind:
        writer.putText("second-wind", "use");
        break;
    case LoseSecondWind:
        writer.putText("second-wind", "lose");
        break;
    default:
        writer.putText("second-wind", "0");
        break;
    }
}

void ResourceStep::read(KeyValueReader &reader)
{
    // The "effect" entry must be taken before this is called, as that key ends the loop like any
    // other unknown one.
    while (reader.next()) {
        const QString key = reader.key();
        const QString value = reader.value();
        if (key == QLatin1String("action-points")) {
            if (value == QLatin1String("reset"))
                m_actionPoints = ResetActionPoints;
            else if (value == QLatin1String("-all"))
                m_actionPoints = LoseAll;
            else
                m_actionPoints = qBound(int(LoseAll), value.toInt(), int(ResetActionPoints));
        } else if (key == QLatin1String("second-wind")) {
            // Other text is read as a number, so the "0" that write() puts for no change comes
            // back as 0.
            m_secondWind = value == QLatin1String("regain") ? int(RegainSecondWind)
                         : value == QLatin1String("use")    ? int(UseSecondWind)
                         : value == QLatin1String("lose")   ? int(LoseSecondWind)
                                                            : value.toInt();
        } else {
            break;
        }
    }
    reader.rewind();
}

std::unique_ptr<PowerStep> ResourceStep::clone(PowerProgram *) const
{
    auto copy = std::make_unique<ResourceStep>();
    copy->m_actionPoints = m_actionPoints;
    copy->m_secondWind = m_secondWind;
    return copy;
}
