#pragma once
#include <memory>

#include "tutorial/GameConditionAbstract.h"

namespace Quillory {

// The condition class of each condition type.
class GameConditionFactory {
public:
    // None, without a message, for None or a type without a class.
    static std::unique_ptr<GameConditionAbstract> Create(const GameConditionSettings& settings);
};

}  // namespace Quillory
