#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// A mob killed by the local player, of any or the settings' mob types.
class GameTaskActionKillMob : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
