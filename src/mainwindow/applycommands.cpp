// The Apply Conditions and Effects dialogs run for the main window, and their results recorded.

#include "mainwindow/mainwindow.h"

#include "core/globals.h"
#include "history/damageevent.h"
#include "history/effectevents.h"
#include "history/healevent.h"
#include "history/recordevent.h"
#include "history/restevents.h"
#include "history/rosterevents.h"
#include "history/settemphpevent.h"
#include "initiative/initiativelist.h"
#include "model/creature.h"
#include "model/effect.h"
#include "model/encounter.h"
#include "history/history.h"
#include "powerapply/applypower.h"
#include "powerdialogs/effectdialog.h"
#include "powerdialogs/powerdialog.h"
#include "powers/actions.h"
#include "powers/creaturepower.h"

#include <cstdlib>
#include <functional>

namespace {

// A power whose hit list reaches nobody names its creatures in the effect list.
constexpr int NoTargets = 9;

// Records events one after the other, as long as the log takes them.
class EventRecorder
{
public:
    // The first recordEvent that returns false ends the sequence: m_recording drops to false and
    // later calls return without trying. Events already recorded stay as they are, so the order of
    // the add calls decides what survives a failure.
    void add(const EventBuilder &build)
    {
        if (m_recording)
            m_recording = recordEvent(build);
    }
    // Still true when nothing has been added, so a caller that skipped its optional events may go
    // on.
    bool recording() const { return m_recording; }

private:
    bool m_recording = true;
};

// The classic dialog's effect of one kind on the targets, with the common fields.
void addEffect(EventRecorder &recorder, const EffectDialog &dialog, Creature *origin,
               const QList<Creature *> &targets, int kind, int amount, const QString &text,
               const StatFlags &stats = StatFlags())
{
    // The amount arrives as a magnitude; whether it helps or harms is told by the kind, which the
    // callers choose from the sign of the dialog's value.
    EffectData data;
    data.origin = origin;
    data.kind = kind;
    data.duration = dialog.duration();
    data.text = text;
    data.amount = amount;
    data.stats = stats;
    data.mode = EffectMode::ByKind;
    recorder.add(
        [&](ObjectStream *log) { return std::make_unique<EffectEvent>(data, targets, log); });
}

// Turns the dialog's surge choice and extra hit points into heal events. The choice is a special
// value, a negative count, a positive count or zero, and each case fills the surge and hit point
// arguments differently.
void recordHealing(EventRecorder &recorder, const EffectDialog &dialog, Creature *origin,
                   const QList<Creature *> &hits)
{
    const int choice = dialog.healingSurgeChoice();
    const int extra = dialog.healing();
    // This test has to come before the sign tests below, which would otherwise take the special
    // value for a count of surges.
    if (choice == EffectCreatures::OwnSurgeValue) {
        // Surge values differ between creatures, so each target gets its own event. With an extra
        // of 3, a target whose surge value is 7 is recorded with 1 surge and 10 hit points, one
        // with 12 gets 15.
        for (Creature *target : hits)
            recorder.add([&](ObjectStream *log) {
                return std::make_unique<HealEvent>(QString(), origin, target, 1,
                                                   target->data().surgeValue + extra, log);
            });
        return;
    }
    int surges = 0;
    int hitPoints = extra;
    // A negative choice spends surges at the value the dialog gives. A choice of -2, a surge value
    // of 8 and an extra of 5 give surges = 2 and hitPoints = 5 + 2 * 8 = 21.
    if (choice < 0) {
        surges = -choice;
        hitPoints += surges * dialog.healingSurgeValue();
    } else if (choice > 0) {
        // Gained surges are recorded as surges used below 0.
        surges = -choice;
    } else if (extra == 0) {
        // No surge choice and no extra healing leave nothing to record. Gained surges pass this
        // test even when the extra is 0.
        return;
    }
    recorder.add([&](ObjectStream *log) {
        return std::make_unique<HealEvent>(QString(), origin, hits, surges, hitPoints, log);
    });
}

// The parts are independent, so one accepted dialog can record a condition, an ongoing effect, a
// bonus and a resistance, each as its own event carrying the same custom text.
void recordEffects(EventRecorder &recorder, const EffectDialog &dialog, Creature *origin,
                   const QList<Creature *> &hits)
{
    // Both forms are needed: ongoing and resist effects keep the text as typed, while conditions,
    // bonuses and purely custom effects take the trimmed one. The trimmed form also decides
    // whether there is any text at all.
    const QString untrimmed = dialog.customText();
    const QString text = untrimmed.trimmed();
    // Remembers that an effect already carries the text, so that the last branch does not record
    // it a second time as a custom effect.
    bool made = false;
    if (const int condition = dialog.conditionKind()) {
        addEffect(recorder, dialog, origin, hits, condition, 0, text);
        made = true;
    }
    // Zero means no ongoing effect. The sign picks the kind and is then dropped: -5 becomes
    // OngoingDamage with amount 5, and 5 becomes Regeneration with amount 5.
    if (const int ongoing = dialog.ongoingAmount()) {
        addEffect(recorder, dialog, origin, hits,
                  ongoing < 0 ? EffectKind::OngoingDamage : EffectKind::Regeneration,
                  std::abs(ongoing), untrimmed);
        made = true;
    }
    if (const int bonus = dialog.bonusAmount()) {
        addEffect(recorder, dialog, origin, hits,
                  bonus < 0 ? EffectKind::Penalty : EffectKind::Bonus, std::abs(bonus), text,
                  dialog.bonusAttributes());
        made = true;
    }
    // Here a positive value is Resist and a negative one Vulnerable, so -5 is recorded as
    // Vulnerable 5. Custom text alone becomes an effect when this value is 0 and nothing above was
    // made.
    if (const int resist = dialog.resistAmount())
        addEffect(recorder, dialog, origin, hits,
                  resist > 0 ? EffectKind::Resist : EffectKind::Vulnerable, std::abs(resist),
                  untrimmed);
    else if (!made && !text.isEmpty())
        addEffect(recorder, dialog, origin, hits, EffectKind::CustomHarmful, 0, text);
}

void recordAction(EventRecorder &recorder, SpecialAction action, Creature *origin,
                  Creature *single)
{
    // There is no default case, so a compiler that checks enum switches can warn when a new action
    // is left out here.
    switch (action) {
    case SpecialAction::None:
        return;
    case SpecialAction::UseActionPoint:
        recorder.add([&](ObjectStream *log) {
            return std::make_unique<UseActionPointEvent>(origin, -1, log);
        });
        return;
    case SpecialAction::TotalDefense:
        recorder.add(
            [&](ObjectStream *log) { return std::make_unique<TotalDefenseEvent>(origin, log); });
        return;
    case SpecialAction::SecondWind:
        recorder.add(
            [&](ObjectStream *log) { return std::make_unique<SecondWindEvent>(origin, log); });
        return;
    case SpecialAction::GainHealingSurge:
        recorder.add([&](ObjectStream *log) {
            return std::make_unique<GainHealingSurgeEvent>(origin, log);
        });
        return;
    case SpecialAction::Stabilize:
        // Stabilize and first aid act on one creature; without a single target they are skipped
        // and nothing is recorded.
        if (single)
            recorder.add([&](ObjectStream *log) {
                return std::make_unique<StabilizeEvent>(origin, single, log);
            });
        return;
    case SpecialAction::AdministerFirstAid:
        if (single)
            recorder.add([&](ObjectStream *log) {
                return std::make_unique<AdministerFirstAidEvent>(origin, single, log);
            });
        return;
    }
}

// What the accepted classic dialog does, in the order the history shows it.
void recordClassicResults(EffectDialog &dialog, const QString &powerName)
{
    EffectCreatures *creatures = dialog.creatures();
    Creature *origin = creatures->origin();
    const QList<Creature *> hits = creatures->hitTargets();
    EventRecorder recorder;
    // Marking a power used needs both its owner and its name. Opened without a power, the dialog
    // records just its results.
    if (origin && !powerName.isEmpty())
        recorder.add([&](ObjectStream *log) {
            return std::make_unique<PowerUsageChangedEvent>(origin, powerName, 0, log);
        });
    if (const int damage = dialog.damage(); damage > 0)
        recorder.add([&](ObjectStream *log) {
            return std::make_unique<DamageEvent>(QString(), origin, hits, damage, QString(), log);
        });
    recordHealing(recorder, dialog, origin, hits);
    if (const int temporary = dialog.temporaryHitPoints())
        recorder.add([&](ObjectStream *log) {
            return std::make_unique<SetTempHPEvent>(hits, temporary, log);
        });
    recordEffects(recorder, dialog, origin, hits);
    recordAction(recorder, dialog.actionChoice(), origin, creatures->singleTarget());
}

// A power the user changed goes to its owner (and the owner's group), a saved action to the
// saved actions.
void storeWorkingPower(PowerDialog &dialog, const CreaturePower &power, bool isAction)
{
    if (isAction) {
        if (Globals::actions)
            Globals::actions->store(power.name, power);
        return;
    }
    // The owner is asked for separately from the origin of the attack. If there is none, or
    // setPowerAndSave returns false, the group below is left unchanged.
    Creature *owner = dialog.effectCreatures()->powerOwner();
    if (!owner || !owner->setPowerAndSave(power.name, power, false))
        return;
    if (Globals::encounter)
        Globals::encounter->setPowerForGroup(owner->data().group, power.name, power);
}

// What the accepted power dialog does: the action point, the power marked used, then each
// result list's steps on its creatures.
void recordPowerResults(PowerDialog &dialog, const CreaturePower &power)
{
    // Expects an origin: the caller runs the dialog again until one is chosen.
    const EffectCreatures *creatures = dialog.effectCreatures()->creatures();
    Creature *origin = creatures->origin();
    EventRecorder recorder;
    if (dialog.useActionPoint())
        recorder.add([&](ObjectStream *log) {
            return std::make_unique<UseActionPointEvent>(origin, -1, log);
        });
    if (!power.name.isEmpty())
        recorder.add([&](ObjectStream *log) {
            return std::make_unique<PowerUsageChangedEvent>(origin, power.name, 0, log);
        });
    // If one of the events above was refused, the results must not follow it. The check on the
    // history also guards the log stream taken from it below.
    if (!recorder.recording() || !Globals::history)
        return;
    applyPowerResults(power, origin, creatures->hitTargets(), creatures->missedTargets(),
                      creatures->effectedCreatures(), Globals::history->logStream(false));
}

} // namespace

void MainWindow::onAddConditionOrEffect()
{
    applyEffectsOrPower(Globals::encounter->currentCreature(), QString(), nullptr, QString());
}

void MainWindow::applyEffectsOrPower(Creature *actor, const QString &powerName,
                                     CreaturePower *power, const QString &actionName)
{
    // Stored before anything else, because this call may return without running a dialog. A newer
    // request overwrites one still waiting, so the latest wins.
    m_effectOrPowerRequest = {true, actor, powerName, power, actionName};
    // An open flat dialog is asked to cancel and the request stays pending. If an outer call is
    // still in the loop below, it finds the request once its own dialogs return.
    if (m_flatDialog) {
        emit doCancelFlatDialog();
        return;
    }
    while (m_effectOrPowerRequest.pending) {
        // The flag is cleared before the dialogs run, so a request that arrives meanwhile sets it
        // again and gets its turn. The copy matters too: the dialogs write back to the two names,
        // which would otherwise alter the newer request.
        EffectOrPowerRequest request = m_effectOrPowerRequest;
        m_effectOrPowerRequest.pending = false;
        runEffectOrPowerDialogs(request.actor, request.powerName, request.power,
                                request.actionName);
    }
}

void MainWindow::initialTargets(Creature *actor, CreaturePower *power, QList<Creature *> &out,
                                PowerProgram::List list) const
{
    // For the hit list an existing selection wins. Otherwise the potential targets are filled in
    // if they leave no choice: with a minimum of 2, two candidates are both taken, three leave the
    // list empty for the user. Without a power the minimum is 0, so nothing is filled in.
    const Encounter *encounter = Globals::encounter;
    const int kind = power ? power->targetKind(list) : 1;
    const int minimum = power ? power->minTargets(list) : 0;
    if (list == PowerProgram::List::Hit && !encounter->selection().isEmpty()) {
        const QList<Creature *> selection = encounter->selection();
        // If just the actor is selected, the current creature stands in as the target; with no
        // current creature the list stays empty.
        if (selection.size() == 1 && selection.first() == actor) {
            if (Creature *current = encounter->currentCreature())
                out = {current};
        } else {
            out = selection;
        }
        return;
    }
    const QList<Creature *> potential = encounter->potentialTargets(actor, kind);
    if (potential.size() <= minimum)
        out = potential;
}

void MainWindow::runEffectOrPowerDialogs(Creature *actor, QString &powerName,
                                         CreaturePower *power, QString &actionName)
{
    Encounter *encounter = Globals::encounter;
    // Kept for the end, because the encounter's selection is replaced by the targets while the
    // dialogs run. That replacement must follow the hit list's initialTargets, which reads the
    // selection.
    const QList<Creature *> selection = encounter->selection();
    QList<Creature *> targets;
    QList<Creature *> effected;
    initialTargets(actor, power, targets, PowerProgram::List::Hit);
    if (power)
        initialTargets(actor, power, effected, PowerProgram::List::Effect);
    encounter->setSelection(targets);

    // Each pass runs one dialog; a switch or an apply without an origin runs another.
    for (bool running = true; running;) {
        running = false;
        if (m_useClassicDialog) {
            EffectDialog dialog(actor, targets, effected);
            const int result = dialog.exec();
            // The origin and the hit targets carry over to the next dialog. The flag is a member,
            // so the chosen kind of dialog also applies to later requests.
            if (result == EffectDialog::SwitchToPowerDialog) {
                m_useClassicDialog = false;
                actor = dialog.creatures()->origin();
                targets = dialog.creatures()->hitTargets();
                running = true;
            } else if (result == EffectDialog::Accepted) {
                recordClassicResults(dialog, powerName);
            }
            continue;
        }
        PowerDialog dialog(actor, powerName, actionName, targets, effected);
        const int result = dialog.exec();
        if (result == PowerDialog::Cancelled)
            break;
        const EffectCreatures *creatures = dialog.effectCreatures()->creatures();
        actor = creatures->origin();
        bool isAction = false;
        CreaturePower *used = dialog.power(&isAction);
        // Both names are cleared first so that at most one is set, and a following power dialog
        // starts from the entry just used, whether power or saved action.
        powerName.clear();
        actionName.clear();
        (isAction ? actionName : powerName) = used->name;
        targets = used->targetKind(PowerProgram::List::Hit) == NoTargets
            ? creatures->effectedCreatures()
            : creatures->hitTargets();
        if (result == PowerDialog::SwitchToClassicDialog) {
            m_useClassicDialog = true;
            running = true;
            continue;
        }
        // Without an origin nothing is stored or recorded; the next pass opens with the choices
        // made so far. Below this point actor is not null.
        if (!actor) {
            running = true;
            continue;
        }
        // Reached by any result that was neither cancelled nor a switch, so a changed power is
        // stored even if the result is not Accepted and nothing is recorded.
        if (!used->name.isEmpty())
            storeWorkingPower(dialog, *used, isAction);
        if (result == PowerDialog::Accepted)
            recordPowerResults(dialog, *used);
    }

    // Cancelling leaves the loop by break, not by return, so the user's selection is put back in
    // that case too.
    encounter->setSelection(selection);
    m_initiativeList->refreshAll();
}
