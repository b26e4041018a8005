/*
 * Records each transient with clamped values and the world's real time: intensity 1.4 is stored as
 * 1, -0.2 as 0. The supported flag is not consulted here.
 */
#include "platform/services/HapticsPlugin.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace Services {

HapticsPlugin& HapticsPlugin::Current() { return Engine::World::Current().Get<HapticsPlugin>(); }

void HapticsPlugin::PlayTransient(float intensity, float sharpness) {
    auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    transients.push_back({clamp01(intensity), clamp01(sharpness), Engine::World::Current().TimeData().realtimeSinceStartup});
}

}  // namespace Services
