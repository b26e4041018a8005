/*
 * Turns a small strength number into a haptic impulse. The haptics engine is tried first and gets
 * the strength as a value, while the impact service is the fallback and gets a style. Each hit
 * first makes sure that the pause handler is attached, so haptics stop when the application
 * pauses.
 */
#include "core/platform/TapticImpacter.h"

#include "core/singletons/RuntimeEventManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/services/HapticsPlugin.h"
#include "platform/services/ImpactFeedback.h"

namespace Core {

float TapticImpacter::TransientValue(int32_t strength) {
    if (strength == 3) strength = 2;
    switch (strength) {
        case 1:
            return 0.15f;
        case 2:
            return 0.5f;
        default:
            return 0.0f;
    }
}

void TapticImpacter::EnsurePauseHandler() {
    auto& s = Engine::World::Current().Statics<TapticImpacter>();
    auto* manager = Quillory::RuntimeEventManager::Instance();
    // Once per manager: a replaced manager (a new world's start-up) gets the handler again.
    if (!manager || s.pauseSource == manager) return;
    s.pauseSource = manager;
    manager->AddPauseHandler(Engine::EventKey::Of(&s), &TapticImpacter::OnPause);
}

void TapticImpacter::OnPause(bool paused) {
    if (paused) Services::HapticsPlugin::Current().Stop();
}

void TapticImpacter::TapticHit(int32_t strength) {
    EnsurePauseHandler();
    auto& engine = Services::HapticsPlugin::Current();
    if (engine.IsSupported()) {
        // One value serves as intensity and sharpness: strength 3 gives 0.5 for both, an unknown
        // strength 0.
        float v = TransientValue(strength);
        engine.PlayTransient(v, v);
        return;
    }
    auto& impact = Services::ImpactFeedback::Current();
    if (!impact.IsAvailable()) return;
    if (strength == 3) strength = 2;
    if (strength != 1 && strength != 2) return;
    auto& s = Engine::World::Current().Statics<TapticImpacter>();
    double now = Engine::World::Current().TimeData().realtimeSinceStartup;
    // After an impulse at 10.00, a hit at 10.03 is dropped and one at 10.06 plays. A dropped hit
    // does not move the stored time, and the negative start value lets the first one through.
    if (s.lastImpactTime >= 0.0 && now - s.lastImpactTime < MinImpactSpacing) return;
    s.lastImpactTime = now;
    impact.Impact(strength == 1 ? Services::ImpactStyle::Light : Services::ImpactStyle::Medium);
}

}  // namespace Core
