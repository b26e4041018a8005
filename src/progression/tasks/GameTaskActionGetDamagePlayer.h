#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// A hit taken from another player; with the different-values flag, once per attacker.
class GameTaskActionGetDamagePlayer : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
