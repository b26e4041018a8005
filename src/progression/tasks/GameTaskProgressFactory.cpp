/*
 * Chooses the progress store for a task; there is no null result, as None and unknown values get
 * the local one.
 */
#include "progression/tasks/GameTaskProgressFactory.h"

#include "progression/tasks/LocalFieldsTaskProgress.h"
#include "progression/tasks/ServerSlotTaskProgress.h"

namespace Quillory {

std::unique_ptr<GameTaskProgress> GameTaskProgressFactory::Create(GameTaskProgressType type, GameTask* owner) {
    if (type == GameTaskProgressType::ServerSlot) return std::make_unique<ServerSlotTaskProgress>(owner);
    return std::make_unique<LocalFieldsTaskProgress>(owner);
}

}  // namespace Quillory
