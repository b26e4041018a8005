#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Quillory {

// In the first-steps match, answers a player who taps at enemies instead of aiming: the spam
// banner, the player frozen and protected, the mobs healed, and a move to a teleport point. At most
// three banners a wave; the second wave has three more and its own point.
class TutorialGeniusPlayerHandler : public Engine::Behaviour {
public:
    static constexpr int32_t kBannersPerWave = 3;
    static constexpr float kTeleportHeal = 3000.0f;
    static void Register(Engine::ComponentRegistry& registry);
    static TutorialGeniusPlayerHandler* Instance();

    Engine::Ref<Engine::Transform> teleportPoint;
    Engine::Ref<Engine::Transform> secondTeleportPoint;

    int32_t BannersLeft() const { return bannersLeft_; }
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool on);
    void PrepareSecondWave();
    void OnWrongTap();
    void Teleport();

    void Awake() override;
    void OnDestroy() override;

private:
    int32_t bannersLeft_ = kBannersPerWave;
    int32_t point_ = 1;
    bool enabled_ = false;
    Engine::Connection wrongTap_;
};

}  // namespace Quillory
