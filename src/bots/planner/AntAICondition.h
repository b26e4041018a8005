#pragma once
#include <array>
#include <string>

namespace Anthill::AI {

class AntAIPlanner;

// A condition over the planner's (at most 8) named boolean atoms: the values, and a mask of the
// atoms it says something about. World states, preconditions, effects and goals are all conditions.
class AntAICondition {
  public:
    static constexpr int kAtoms = 8;

    std::string name;
    std::array<bool, kAtoms> values{};
    std::array<bool, kAtoms> mask{};

    bool Set(int index, bool value);
    // By atom name, through the bound planner (or the given one); a new name becomes an atom.
    bool Set(const std::string& atom, bool value);
    bool Set(AntAIPlanner& planner, const std::string& atom, bool value);
    // The atom's value is true (the mask is not looked at).
    bool Has(const std::string& atom) const;
    bool Has(AntAIPlanner& planner, const std::string& atom) const;
    bool GetMask(int index) const;
    bool GetValue(int index) const;
    void Clear();
    AntAICondition Clone() const { return *this; }
    // No atom in both masks with different values.
    bool Match(const AntAICondition& other) const;
    // Atoms of the goal's mask whose value differs from this condition's.
    int Heuristic(const AntAICondition& goal) const;
    // Applies an effect: its masked atoms take its values and join the mask.
    void Act(const AntAICondition& effect);
    // All values equal; masks are not compared.
    bool Equals(const AntAICondition& other) const { return values == other.values; }
    std::array<bool, kAtoms> Description() const;

    void BeginUpdate(AntAIPlanner& planner) { planner_ = &planner; }
    void EndUpdate() { planner_ = nullptr; }

  private:
    AntAIPlanner* planner_ = nullptr;
};

}  // namespace Anthill::AI
