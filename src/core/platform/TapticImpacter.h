#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Ref.h"

namespace Quillory {
class RuntimeEventManager;
}

namespace Core {

// Short haptic impulses: through the haptics engine where the device has one, else through the
// simple impact service, spaced at least MinImpactSpacing apart.
class TapticImpacter {
public:
    static constexpr double MinImpactSpacing = 0.05;  // real seconds

    struct Statics {
        double lastImpactTime = -1.0;  // real seconds since start-up of the last impact-service impulse
        std::string deviceModel;
        Engine::Ref<Quillory::RuntimeEventManager> pauseSource;
    };

    // 1 light, 2 medium, 3 counts as 2.
    static void TapticHit(int32_t strength);
    static bool IsTapticSupports() { return false; }
    // Transient intensity and sharpness of a strength on the haptics engine.
    static float TransientValue(int32_t strength);

private:
    static void EnsurePauseHandler();
    static void OnPause(bool paused);
};

}  // namespace Core
