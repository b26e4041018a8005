#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "abilities/AbilityParameter.h"
#include "matchbase/ICombatParametersHolder.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"
#include "platform/engine/Routine.h"

namespace Animation {
class AnimationClip;
}

namespace CombatConstructionSystem {
class IDamageDealer;
}
namespace Particles {
class ParticleSystem;
}

namespace Quillory::Abilities {

class BaseAbilityComponent;
class BaseAbilityDeactEffect;
class HandlerAbilityComponent;
class IShieldAbilityComponent;
class PlayerAbilitiesController;

// The character clip an ability clip replaces.
enum class AbilityAnimationKey : int32_t {
    AbilityIdleUpLayer = 0,
    AbilityShootUpLayer = 1,
    AbilityTurnLeftUpLayer = 2,
    AbilityTurnRightUpLayer = 3,
    AbilityWalkUpLayer = 4,
    AbilityPreWalkUpLayer = 5,
    AbilityActivateUpLayer = 6,
    AbilityDeactivateUpLayer = 7,
};

// A clip that replaces the character's clip of that key while the ability is the main one.
struct AbilityKeyWithAnimation {
    int32_t key = 0;
    std::shared_ptr<Animation::AnimationClip> animationClip;
};

// One ability of a player: switches its components on and off in list order and, when temporary,
// ends itself after its duration. Every client runs every player's abilities; components decide
// by IsMine whether they act here. The combat kit reads its parameters by name.
class PlayerAbility : public Engine::Behaviour, public CombatConstructionSystem::ICombatParametersHolder {
  public:
    struct Statics {
        // Parameter name -> its parsed index, shared by every ability of the world.
        std::unordered_map<std::string, int32_t> parameterIndexCache;
        // Stops the combat executions under the ability, except the excluded ones.
        std::function<void(PlayerAbility&)> resetExecutions;
    };
    static Statics& S();

    std::string abilityName;
    Engine::RefTo<CombatConstructionSystem::IDamageDealer> owner;
    // Whether the owner is the local human player.
    bool ownerIsLocalPlayer = false;
    // Game time of the last activation.
    float startTime = 0;
    bool active = false;
    Engine::Ref<PlayerAbilitiesController> controller;

    bool isAbilityTemporary = false;
    AbilityParameter abilityDuration;
    bool deanonMeOnAbilityActivate = false;
    bool needResetOnDeativation = true;
    // Executions that deactivation leaves running (combat executions under the ability).
    std::vector<Engine::Ref<Engine::Behaviour>> excludedExecutions;
    bool lockInIdleState = false;
    bool haveActivateAbilityAnimation = false;
    bool haveDeactivateAbilityAnimation = false;
    bool blockShootWithActiveAbility = false;
    // Filled from the ability's object tree at Init when left empty.
    std::vector<Engine::Ref<BaseAbilityComponent>> abilityComponents;
    std::vector<Engine::Ref<BaseAbilityDeactEffect>> abilityDeactivationEffects;
    std::vector<AbilityKeyWithAnimation> abilityAnimations;
    // Played on the owner while the ability runs, and once it ends.
    std::vector<Engine::Ref<Particles::ParticleSystem>> particlesOnActive;
    std::vector<Engine::Ref<Particles::ParticleSystem>> particlesOnDeactivate;

    // Binds the components and effects once; the name is the ability's catalogue key.
    void Init(const std::string& name);
    // Active at once; the components, the duration timer follow once the owner is alive.
    void Activate();
    // Ends an active ability; nothing when inactive.
    void Deactivate();

    bool IsActive() const { return active; }
    bool IsMine() const;
    const std::string& AbilityName() const { return abilityName; }
    // The name the combat kit finds the ability by.
    const std::string& CombatID() const { return abilityName; }
    CombatConstructionSystem::IDamageDealer* OwnerUnit() const { return owner.Get(); }
    int32_t AmmoSlotsBonus() const { return ammoSlotsBonus_; }
    bool HasHandler() const { return !handlers_.empty(); }
    const std::vector<Engine::Ref<HandlerAbilityComponent>>& Handlers() const { return handlers_; }
    // Seconds; -1 for a permanent ability.
    float Duration();
    // -1 until the first temporary run; keeps falling while active.
    float RemainingTime() const { return remainingTime_; }
    // 0 while inactive; else what the shields have left.
    float CurrentShield() const;
    // The shields' strength, computed once.
    float MaxShield();
    // "Time", "Duration" or a parameter index of the abilities-parameters table.
    bool GetCombatParameterValue(const std::string& name, float& value) override;

    void Update() override;
    void OnDestroy() override;

  private:
    Engine::Routine ActivationRoutine();
    Engine::Routine DurationRoutine(float seconds);
    bool OwnerDead() const;
    void SwitchComponent(BaseAbilityComponent* c, bool on);

    int32_t ammoSlotsBonus_ = 0;
    std::vector<Engine::Ref<HandlerAbilityComponent>> handlers_;
    std::vector<Engine::Ref<BaseAbilityComponent>> shields_;
    float maxShield_ = -1;
    float duration_ = -1;
    float remainingTime_ = -1;
    // The activation routine is switching the components on (it must not be stopped from inside).
    bool switchingOn_ = false;
    Engine::RoutineHandle activationRoutine_;
    Engine::RoutineHandle durationRoutine_;
};

}  // namespace Quillory::Abilities
