#pragma once
#include "progression/tasks/GameTaskCondition.h"

namespace Quillory {

// Always met: the mode number is carried, not examined.
class GameTaskConditionOpenGameMode : public GameTaskCondition {
public:
    using GameTaskCondition::GameTaskCondition;
    bool IsMet() const override { return true; }
};

}  // namespace Quillory
