#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "abilities/InGameActivateAbilityButton.h"
#include "match/player/control/IJoystickInput.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ChildComponentsCache.h"
#include "platform/engine/Ref.h"
#include "platform/navigation/NavMeshPath.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

class PlayerBaseEntity;

// The stick of a headless run: steers the local player the way a player would, so a match ends by
// play. It walks to the nearest living enemy over the navigation mesh, lets go of the stick once
// the player's own aim holds a target and there is ammunition (the controller then stands and
// fires, as for a person), taps a ready ability button while it shoots, backs away while reloading,
// runs for the zone when near its edge and, in gems grab, fetches the nearest gem when nobody is in
// its sights. Only positions decide, so a seeded match replays.
class AutopilotJoystickInput : public Engine::Behaviour, public IJoystickInput {
  public:
    enum class Intent : int32_t { Idle = 0, Shoot = 1, Approach = 2, Reload = 3, Zone = 4, Gem = 5 };

    static constexpr float kZoneMargin = 3.0f;
    static constexpr float kRepathPeriod = 0.5f;
    static constexpr float kRepathDistance = 1.0f;
    static constexpr float kCornerReached = 0.3f;
    static constexpr float kRetreatDistance = 4.0f;
    static constexpr float kReloadRetreatTime = 1.5f;
    static constexpr float kStuckWindow = 0.75f;
    static constexpr float kStuckDistance = 0.2f;
    static constexpr float kSideStepTime = 0.5f;
    // An opponent in the sights at or below this share of its health is pressed, not fled.
    static constexpr float kFinishShare = 0.5f;
    // Shots are fired from within this share of the shooting range.
    static constexpr float kShootReach = 0.7f;
    // How often the interface is searched again for the ability button.
    static constexpr float kButtonSearchPeriod = 1.0f;

    struct Statics {
        Engine::Ref<AutopilotJoystickInput> instance;
    };
    static void Register(Engine::ComponentRegistry& registry);
    static Statics& S();
    static AutopilotJoystickInput* Instance() { return S().instance.Get(); }
    // The world's autopilot, created on first use.
    static AutopilotJoystickInput* EnsureInstance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Off until the match starts, as the on-screen stick: no move and no shot before the round.
    bool IsEnabled() const override;
    bool IsInputAcive() const override { return moving_; }
    bool IsHeld() const override { return moving_; }
    bool BeyondRunThreshold() const override { return moving_; }
    bool BeyondFullSpeed() const override { return moving_; }
    bool AutoHold() const override { return false; }
    glm::vec2 Value() const override { return moving_ ? value_ : glm::vec2(0.0f); }

    Intent CurrentIntent() const { return intent_; }
    // Ability buttons tapped while in the sights of an opponent.
    int32_t AbilityTaps() const { return abilityTaps_; }
    // Match time spent on each intent, for the run's report.
    float SecondsOf(Intent intent) const { return seconds_[static_cast<size_t>(intent)]; }
    // Lets go of the stick (the player's death resets it).
    void Release();

  private:
    Intent Decide(PlayerBaseEntity& me, glm::vec3& goal);
    // The direction to walk this frame towards the goal, in the world's horizontal plane.
    glm::vec3 Steer(glm::vec3 position, glm::vec3 goal, float dt);
    void Push(glm::vec3 worldDirection);
    // Taps the interface's ready ability button, as a finger would.
    void TapReadyAbility(PlayerBaseEntity& me, float dt);

    Intent intent_ = Intent::Idle;
    bool moving_ = false;
    glm::vec2 value_{0.0f};
    Engine::AI::NavMeshPath path_;
    size_t corner_ = 0;
    bool hasPath_ = false;
    glm::vec3 pathGoal_{0.0f};
    float sinceRepath_ = 0.0f;
    glm::vec3 windowStart_{0.0f};
    float windowTime_ = 0.0f;
    float sideStep_ = 0.0f;
    float sideSign_ = 1.0f;
    glm::vec3 retreatGoal_{0.0f};
    float reloadLeft_ = 0.0f;
    std::array<float, 6> seconds_{};
    Engine::Ref<Abilities::InGameActivateAbilityButton> button_;
    // The buttons under each root object (by the root's place in the world's list), read again only
    // after that root's subtree changed shape.
    std::vector<Engine::ChildComponentsCache<Abilities::InGameActivateAbilityButton>> buttonsByRoot_;
    float sinceButtonSearch_ = kButtonSearchPeriod;
    int32_t abilityTaps_ = 0;
};

}  // namespace Quillory::Match
