#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// The local player spawned and the match began, also after a reconnection.
class GameTaskActionStartGame : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
