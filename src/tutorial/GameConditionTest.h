#pragma once
#include <cstdint>

#include "tutorial/GameConditionAbstract.h"

namespace Quillory {

// Holds when always holds; re-checked when the lobby is shown.
class GameConditionTest : public GameConditionAbstract {
public:
    bool IsFulfilled() const override;
    void StartWatching() override;
};

}  // namespace Quillory
