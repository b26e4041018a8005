/*
 * Gives the Test kind a class of its own; without one the factory would report it as unmet.
 */
#pragma once
#include "progression/tasks/GameTaskCondition.h"

namespace Quillory {

// Always met.
class GameTaskConditionTest : public GameTaskCondition {
public:
    using GameTaskCondition::GameTaskCondition;
    bool IsMet() const override { return true; }
};

}  // namespace Quillory
