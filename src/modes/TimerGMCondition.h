#pragma once
#include <cstdint>

#include "modes/BaseGameModeCondition.h"
#include "platform/engine/Routine.h"

namespace Quillory::Modes {

// Met `timer` + 1 seconds after activation; the countdown runs on the shared routine runner.
class TimerGMCondition : public BaseGameModeCondition {
public:
    static void Register(Engine::ComponentRegistry& registry);

    int32_t timer = 10;
    int32_t Remaining = 0;

    void Activate() override;
    void Deactivate() override;
    void OnDestroy() override;
    bool IsCounting() const { return countdown_.IsRunning(); }

private:
    Engine::Routine Countdown();
    Engine::RoutineHandle countdown_;
};

}  // namespace Quillory::Modes
