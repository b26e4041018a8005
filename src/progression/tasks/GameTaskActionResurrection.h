#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// A respawn: 0 the local player's own, 1 anyone's, 2 and above a teammate's.
class GameTaskActionResurrection : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
