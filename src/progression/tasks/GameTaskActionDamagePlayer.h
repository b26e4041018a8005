#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// Damage the local player deals to another player, truncated.
class GameTaskActionDamagePlayer : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
