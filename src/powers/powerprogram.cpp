/*
 * Holds a power's steps in three owning lists and edits them by index or by pointer. The lists sit
 * behind one pointer that stays null until the non-const stepList is called; reads go through the
 * const overload and create nothing. Clearing empties the lists but leaves them allocated, so a
 * non-null pointer does not mean there are steps. Moving and deleting first ask findStep for the
 * list and index.
 */
#include "powers/powerprogram.h"

#include "powers/powerstep.h"
#include "powers/powerstepfactory.h"

#include <algorithm>

// Out of line, where a step is a complete type.
PowerStepList::PowerStepList() = default;
PowerStepList::~PowerStepList() = default;

PowerStep *PowerStepList::at(int index) const
{
    return index >= 0 && index < count() ? m_steps[size_t(index)].get() : nullptr;
}

int PowerStepList::indexOf(const PowerStep *step) const
{
    const auto found = std::find_if(m_steps.begin(), m_steps.end(),
                                    [step](const auto &each) { return each.get() == step; });
    return found == m_steps.end() ? -1 : int(found - m_steps.begin());
}

void PowerStepList::append(std::unique_ptr<PowerStep> step)
{
    m_steps.push_back(std::move(step));
}

void PowerStepList::swap(int a, int b)
{
    if (at(a) && at(b))
        std::swap(m_steps[size_t(a)], m_steps[size_t(b)]);
}

void PowerStepList::removeAt(int index)
{
    if (at(index))
        m_steps.erase(m_steps.begin() + index);
}

void PowerStepList::clear()
{
    m_steps.clear();
}

void PowerStepList::assign(const PowerStepList &other, PowerProgram *owner)
{
    // Without this the clear below would delete the steps about to be cloned.
    if (&other == this)
        return;
    clear();
    for (const auto &step : other.m_steps)
        m_steps.push_back(step->clone(owner));
}

PowerProgram::PowerProgram(const PowerProgram &other)
{
    *this = other;
}

PowerProgram &PowerProgram::operator=(const PowerProgram &other)
{
    if (&other == this)
        return *this;
    // Cloning list by list would call the non-const stepList and allocate three empty lists here;
    // clearing gives the same result without that.
    if (!other.m_lists) {
        clear();
        return *this;
    }
    for (int list = 0; list < ListCount; ++list)
        stepList(Lists[list]).assign(other.stepList(Lists[list]), this);
    return *this;
}

PowerStepList &PowerProgram::stepList(List list)
{
    if (!m_lists)
        m_lists = std::make_unique<StepLists>();
    return (*m_lists)[size_t(list)];
}

const PowerStepList &PowerProgram::stepList(List list) const
{
    // One shared empty list answers for programs without lists, so at() gives null and count()
    // zero, and callers need no check of their own.
    static const PowerStepList none;
    return m_lists ? (*m_lists)[size_t(list)] : none;
}

std::optional<PowerProgram::List> PowerProgram::listAt(int index)
{
    if (index < 0 || index >= ListCount)
        return std::nullopt;
    return Lists[index];
}

PowerStep *PowerProgram::addStep(PowerStep::Kind kind, List list)
{
    std::unique_ptr<PowerStep> step = createPowerStep(kind, this, list);
    // A kind outside the list (a number cast from a file or a tab) makes no step.
    if (!step)
        return nullptr;
    // Taken before the move empties the owner. It stays valid as the list grows, since the vector
    // relocates only the owning pointers, not the steps.
    PowerStep *added = step.get();
    stepList(list).append(std::move(step));
    return added;
}

PowerStep *PowerProgram::step(int index, List list) const
{
    return stepList(list).at(index);
}

int PowerProgram::stepCount(List list) const
{
    return stepList(list).count();
}

bool PowerProgram::hasSteps() const
{
    if (!m_lists)
        return false;
    for (const PowerStepList &steps : *m_lists) {
        if (!steps.isEmpty())
            return true;
    }
    return false;
}

void PowerProgram::clear()
{
    if (!m_lists)
        return;
    for (PowerStepList &steps : *m_lists)
        steps.clear();
}

void PowerProgram::refreshSteps(bool roll)
{
    if (!m_lists)
        return;
    for (const PowerStepList &steps : *m_lists) {
        for (int i = 0; i < steps.count(); ++i)
            steps.at(i)->refresh(roll);
    }
}

// Swapping exchanges the owning pointers, so step pointers held elsewhere stay valid. A step at
// index 2 trades places with the one at 1; a step at 0 stays put.
void PowerProgram::moveStepUp(PowerStep *step)
{
    int index = 0;
    PowerStepList *steps = findStep(step, index);
    if (steps && index > 0)
        steps->swap(index, index - 1);
}

void PowerProgram::moveStepDown(PowerStep *step)
{
    int index = 0;
    PowerStepList *steps = findStep(step, index);
    if (steps && index < steps->count() - 1)
        steps->swap(index, index + 1);
}

void PowerProgram::deleteStep(PowerStep *step)
{
    int index = 0;
    if (PowerStepList *steps = findStep(step, index))
        steps->removeAt(index);
}

PowerStepList *PowerProgram::findStep(const PowerStep *step, int &index)
{
    if (!m_lists)
        return nullptr;
    // A failed search leaves index at -1, so callers test the returned list before using it.
    for (PowerStepList &steps : *m_lists) {
        index = steps.indexOf(step);
        if (index >= 0)
            return &steps;
    }
    return nullptr;
}
