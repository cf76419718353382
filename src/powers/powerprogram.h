#pragma once

#include "powers/powerstep.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

// An ordered list that owns its steps: clearing, assigning or destroying it deletes them.
class PowerStepList
{
public:
    PowerStepList();
    PowerStepList(const PowerStepList &) = delete;
    PowerStepList &operator=(const PowerStepList &) = delete;
    virtual ~PowerStepList();

    int count() const { return int(m_steps.size()); }
    bool isEmpty() const { return m_steps.empty(); }
    // Null when the index is out of range.
    PowerStep *at(int index) const;
    int indexOf(const PowerStep *step) const;

    void append(std::unique_ptr<PowerStep> step);
    // Indexes out of range change nothing.
    void swap(int a, int b);
    // The step leaves the list and is deleted.
    void removeAt(int index);
    void clear();
    // Clones of other's steps, in order, belonging to owner.
    void assign(const PowerStepList &other, PowerProgram *owner);

private:
    std::vector<std::unique_ptr<PowerStep>> m_steps;
};

// What using a power does: the steps applied to the creatures hit, to those missed and to
// those the effect reaches. Copying a program clones its steps. Nearly every power of a library
// has no steps: the lists are made when a step is first added or a list is asked for to change.
class PowerProgram
{
public:
    // The power dialog shows the lists on tabs 0, 1 and 2, in this order.
    enum class List { Hit, Miss, Effect };
    static constexpr List Lists[] = {List::Hit, List::Miss, List::Effect};
    static constexpr int ListCount = 3;
    // The list of a tab index; none outside 0..2.
    static std::optional<List> listAt(int index);

    PowerProgram() = default;
    PowerProgram(const PowerProgram &other);
    PowerProgram &operator=(const PowerProgram &other);

    // A new step of that kind appended to the list.
    PowerStep *addStep(PowerStep::Kind kind, List list);
    // Null when the index is out of range.
    PowerStep *step(int index, List list) const;
    int stepCount(List list) const;
    bool hasSteps() const;
    void clear();
    void refreshSteps(bool roll);

    // These act on the first list that holds the step and do nothing for a step of no list.
    void moveStepUp(PowerStep *step);
    void moveStepDown(PowerStep *step);
    void deleteStep(PowerStep *step);

    PowerStepList &stepList(List list);
    // An empty list when the program has none.
    const PowerStepList &stepList(List list) const;

private:
    using StepLists = std::array<PowerStepList, ListCount>;

    // The list holding the step and the step's index there; null when no list holds it.
    PowerStepList *findStep(const PowerStep *step, int &index);

    // Null until a list is wanted to change.
    std::unique_ptr<StepLists> m_lists;
};
