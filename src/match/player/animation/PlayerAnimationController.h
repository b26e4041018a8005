#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RotationMemo.h"

namespace Engine {
class ComponentRegistry;
}
namespace Animation {
class AnimationClip;
class Animator;
}  // namespace Animation

namespace Quillory::Match {

class PlayerBaseEntity;
class PlayerNetworkController;

// Which attack a shot plays next.
enum class AttackAnimationType : int32_t { Main = 0, Alternative = 1, Consistently = 2, Random = 3 };

// Drives a character's state machine from its entity and turns clip events into attack moments.
class PlayerAnimationController : public Engine::Behaviour {
  public:
    static constexpr float kUnknownShootLength = 0.5f;
    static constexpr float kAnimationSpeedUnit = 4.5f;
    static constexpr float kPreWalkSpeed = 2.5f;
    static constexpr float kTurnThreshold = 5.0f;
    static constexpr int32_t kShootLayer = 2;
    static constexpr int32_t kAbilityLayer = 3;
    enum State : int32_t { Idle = 0, Moving = 1, Shooting = 2, Dead = 3, TurnPositive = 4, TurnNegative = 5 };

    // The animation flags of the ability in use (the abilities controller's current ability).
    struct Ability {
        bool active = false;
        bool lockInIdleState = false;
        bool haveActivateAbilityAnimation = false;
        bool haveDeactivateAbilityAnimation = false;
        bool blockShootWithActiveAbility = false;
    };
    struct Links {
        std::function<std::optional<Ability>()> currentAbility;
        // An ability's flags by its name, for the ability state a copy receives.
        std::function<std::optional<Ability>(const std::string& name)> abilityByName;
        // A uniform draw in [0, 1), for the random attack.
        std::function<float()> random01;
    };

    Engine::Ref<Animation::Animator> animator;
    float moveAnimationSpeedMultiplier = 1;
    float abilityActivateSpeedMulti = 1;
    float abilityShootSpeedMulti = 1;
    AttackAnimationType defaultAttackAnimation = AttackAnimationType::Main;
    bool blockShootLayerWhenUseAbility = false;
    bool useLoopShoot = false;
    Engine::Ref<PlayerBaseEntity> entity;
    Links links;

    Engine::Event<> PreShootMoment;
    Engine::Event<> ShootMoment;
    Engine::Event<> CameraShake;
    Engine::Event<> ShootAnimationStart;
    Engine::Event<> ShootEnded;

    static void Register(Engine::ComponentRegistry& registry);

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The clip events, by the receiver.
    void OnShootEvent();
    void OnActivateAbilityEnded();
    void OnDeactivateAbilityEnded();

    // The abilities controller (owner) or the received ability state (copies).
    void OnAbilityActivated(const Ability& ability);
    void OnAbilityDeactivated(const Ability& ability);
    // A network deactivation releases the idle lock before the ability ends.
    void ReleaseIdleLock() { lockInIdle_ = false; }
    bool IsLockedInIdle() const { return lockInIdle_; }
    // Puts the ability's clip in place of the override whose base clip is named after the key.
    void ApplyAbilityAnimations(const std::string& abilityKey,
                                const std::vector<std::shared_ptr<Animation::AnimationClip>>& clips);
    void PlayAlternativeDeactivation(bool flag);
    void SetAnimatorEnabled(bool on);

    float ShootAnimationLength();
    float AbilityShootAnimationLength();
    AttackAnimationType CurrentAttackType() const { return attackType_; }

  private:
    // The override clip of that base clip's name, or its length (-1 when not found).
    float ClipLength(const std::string& baseName);
    void SetAbilityLayers(bool on);
    void WriteState(Animation::Animator& a, int32_t state, bool remember);
    void KeepPositions(const Animation::Animator& a);
    static void WriteFloat(Animation::Animator& a, int32_t position, int32_t id, std::string_view name, float v);

    int32_t remembered_ = -1;
    bool abilityLayersReady_ = false;
    AttackAnimationType attackType_ = AttackAnimationType::Main;
    bool lockInIdle_ = false;
    bool idleForced_ = false;
    bool overridesRead_ = false;
    bool haveOverrides_ = false;
    float shootLength_ = -1;
    float abilityShootLength_ = -1;
    float lastYaw_ = 0;
    bool haveYaw_ = false;
    Engine::RotationMemo<float> yaw_;
    bool subscribedKills_ = false;
    // Where the animator keeps the parameters written every frame, for the animator (by instance id)
    // and the parameter layout they were found in.
    struct Positions {
        int64_t of = 0;
        uint64_t layout = 0;
        int32_t state = -1;
        int32_t moveSpeed = -1;
        int32_t shootSpeed = -1;
        int32_t abilityShootSpeed = -1;
        int32_t preWalk = -1;
    };
    Positions positions_;
    Engine::Ref<PlayerNetworkController> abilityStateSource_;
};

}  // namespace Quillory::Match
