#pragma once
#include "progression/tasks/GameTaskCondition.h"

namespace Quillory {

// Met while the inventory holds the item whose id is the value.
class GameTaskConditionHasItem : public GameTaskCondition {
public:
    using GameTaskCondition::GameTaskCondition;
    bool IsMet() const override;
};

}  // namespace Quillory
