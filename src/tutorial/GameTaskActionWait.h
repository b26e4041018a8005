#pragma once
#include "platform/engine/Routine.h"
#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// Counts once, FloatParam seconds of game time after each subscription (the next frame for 0 or less).
class GameTaskActionWait : public GameTaskActionAbstract {
public:
    ~GameTaskActionWait() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::RoutineHandle pending_;
};

}  // namespace Quillory
