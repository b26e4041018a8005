#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// A pickable of the settings' type collected by the local player.
class GameTaskActionCollectPickable : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
