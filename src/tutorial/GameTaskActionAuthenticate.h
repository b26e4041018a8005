#pragma once
#include "platform/engine/Routine.h"
#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// Met on an iOS device or once the platform sign-in has authenticated the player; while subscribed it counts every frame it is met.
class GameTaskActionAuthenticate : public GameTaskActionAbstract {
public:
    ~GameTaskActionAuthenticate() override;
    bool IsAlreadyMet() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::Routine Watch();
    Engine::RoutineHandle routine_;
};

}  // namespace Quillory
