#pragma once
#include "platform/engine/Routine.h"

namespace Core {

// Waits real (unscaled) seconds, counting on while the time scale is 0.
class WaitForRealSeconds : public Engine::CustomYieldInstruction {
public:
    explicit WaitForRealSeconds(float seconds);
    bool KeepWaiting() override;

private:
    float elapsed_ = 0.0f;
    float lastTime_;
    float duration_;
};

}  // namespace Core
