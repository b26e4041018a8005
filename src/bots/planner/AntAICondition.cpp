/*
 * Holds fixed arrays of atom values and masks that the planner compares and combines. Name-based
 * calls turn the name into an index through a planner, then use the index-based ones, whose range
 * check also catches the -1 of a full atom table.
 */
#include "bots/planner/AntAICondition.h"

#include "bots/planner/AntAIPlanner.h"

namespace Anthill::AI {

// An index outside 0 to 7 changes nothing and returns false.
bool AntAICondition::Set(int index, bool value) {
    if (index < 0 || index >= kAtoms) return false;
    values[static_cast<size_t>(index)] = value;
    mask[static_cast<size_t>(index)] = true;
    return true;
}

bool AntAICondition::Set(const std::string& atom, bool value) {
    // Needs a planner bound by BeginUpdate; without one nothing is stored.
    return planner_ ? Set(*planner_, atom, value) : false;
}

bool AntAICondition::Set(AntAIPlanner& planner, const std::string& atom, bool value) {
    return Set(planner.GetAtomIndex(atom), value);
}

bool AntAICondition::Has(const std::string& atom) const { return planner_ ? Has(*planner_, atom) : false; }

bool AntAICondition::Has(AntAIPlanner& planner, const std::string& atom) const {
    // The lookup may add an unknown name to the planner's atoms, so even a question can use up a
    // slot.
    return GetValue(planner.GetAtomIndex(atom));
}

bool AntAICondition::GetMask(int index) const {
    return index >= 0 && index < kAtoms && mask[static_cast<size_t>(index)];
}

bool AntAICondition::GetValue(int index) const {
    return index >= 0 && index < kAtoms && values[static_cast<size_t>(index)];
}

void AntAICondition::Clear() {
    values.fill(false);
    mask.fill(false);
}

bool AntAICondition::Match(const AntAICondition& other) const {
    for (size_t i = 0; i < kAtoms; ++i) {
        if (mask[i] && other.mask[i] && values[i] != other.values[i]) return false;
    }
    return true;
}

int AntAICondition::Heuristic(const AntAICondition& goal) const {
    int n = 0;
    for (size_t i = 0; i < kAtoms; ++i) {
        // An atom the world does not mask still counts by its stored value: unset and false, it
        // adds 1 against a goal of true and 0 against a goal of false.
        if (goal.mask[i] && goal.values[i] != values[i]) ++n;
    }
    return n;
}

void AntAICondition::Act(const AntAICondition& effect) {
    for (size_t i = 0; i < kAtoms; ++i) {
        mask[i] = mask[i] || effect.mask[i];
        if (effect.mask[i]) values[i] = effect.values[i];
    }
}

std::array<bool, AntAICondition::kAtoms> AntAICondition::Description() const {
    std::array<bool, kAtoms> out{};
    for (size_t i = 0; i < kAtoms; ++i) out[i] = mask[i] && values[i];
    return out;
}

}  // namespace Anthill::AI
