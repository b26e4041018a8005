#pragma once
#include <cstdint>

#include "tutorial/GameConditionAbstract.h"

namespace Quillory {

// Holds when the player holds the new-modes item.
class GameConditionHasNewModes : public GameConditionAbstract {
public:
    bool IsFulfilled() const override;
    void StartWatching() override;
};

}  // namespace Quillory
