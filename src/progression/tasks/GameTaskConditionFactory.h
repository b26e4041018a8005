#pragma once
#include <memory>

#include "progression/tasks/GameTaskCondition.h"
#include "progression/tasks/GameTaskConditionSettings.h"

namespace Quillory {

// The registered condition kinds: Test, OpenGameMode and HasItem.
class GameTaskConditionFactory {
public:
    // None for a kind without a class.
    static std::unique_ptr<GameTaskCondition> Create(const GameTaskConditionSettings& settings);
    // False for none and for an unregistered kind.
    static bool IsMet(const GameTaskConditionSettings& settings);
};

}  // namespace Quillory
