#pragma once
#include "platform/engine/Routine.h"
#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// Counts when the local player has been placed at its first spawn point of a battle-royale match.
class GameTaskActionWaitFirstSpawn : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
