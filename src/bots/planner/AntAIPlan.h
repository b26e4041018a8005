#pragma once
#include <string>
#include <vector>

namespace Anthill::AI {

// A plan: whether it reaches the goal, and the action names, first step first.
class AntAIPlan {
  public:
    bool isSuccess = false;
    std::vector<std::string> actions;

    int Count() const { return static_cast<int>(actions.size()); }
    // The empty string out of range.
    std::string operator[](int index) const {
        return index >= 0 && index < Count() ? actions[static_cast<size_t>(index)] : std::string();
    }
    void Reset() { actions.clear(); }
    void Insert(const std::string& action) { actions.insert(actions.begin(), action); }
};

}  // namespace Anthill::AI
