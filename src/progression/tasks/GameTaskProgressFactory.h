#pragma once
#include <memory>

#include "progression/tasks/GameTaskProgress.h"
#include "progression/tasks/GameTaskProgressType.h"

namespace Quillory {

// ServerSlot keeps the facts in the progress slot; every other kind in the object.
class GameTaskProgressFactory {
public:
    static std::unique_ptr<GameTaskProgress> Create(GameTaskProgressType type, GameTask* owner);
};

}  // namespace Quillory
