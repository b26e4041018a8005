#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Animation {
class AnimationClip;
}

namespace CombatConstructionSystem {
class IDamageDealer;
}

namespace Quillory::Abilities {

class BaseAbilityComponent;
class HandlerAbilityComponent;
class PlayerAbilitiesController;

// A clip that replaces the character's clip of that key while the ability is the main one.
struct AbilityKeyWithAnimation {
    int32_t key = 0;
    std::shared_ptr<Animation::AnimationClip> animationClip;
};

// One ability of a player: switches its components on and off in list order and, when temporary,
// ends itself after its duration. Every client runs every player's abilities; components decide
// by IsMine whether they act here.
class PlayerAbility : public Engine::Behaviour {
  public:
    std::string abilityName;
    CombatConstructionSystem::IDamageDealer* owner = nullptr;
    // Whether the owner is the local human player.
    bool ownerIsLocalPlayer = false;
    // Game time of the last activation.
    float startTime = 0;
    bool active = false;
    Engine::Ref<PlayerAbilitiesController> controller;

    bool isAbilityTemporary = false;
    // Seconds; stands in for the duration parameter of the abilities configuration.
    float abilityDuration = 0;
    bool lockInIdleState = false;
    bool haveActivateAbilityAnimation = false;
    bool haveDeactivateAbilityAnimation = false;
    bool blockShootWithActiveAbility = false;
    // Filled from the ability's object tree at Init when left empty.
    std::vector<Engine::Ref<BaseAbilityComponent>> abilityComponents;
    std::vector<AbilityKeyWithAnimation> abilityAnimations;

    // Binds the components once; the name is the ability's catalogue key.
    void Init(const std::string& name);
    // Active at once; the components, the duration timer follow once the owner is alive.
    void Activate();
    // Ends an active ability; nothing when inactive.
    void Deactivate();

    bool IsActive() const { return active; }
    bool IsMine() const;
    const std::string& AbilityName() const { return abilityName; }
    int32_t AmmoSlotsBonus() const { return ammoSlotsBonus_; }
    bool HasHandler() const { return !handlers_.empty(); }
    const std::vector<Engine::Ref<HandlerAbilityComponent>>& Handlers() const { return handlers_; }
    // Seconds; -1 for a permanent ability.
    float Duration() const { return isAbilityTemporary ? abilityDuration : -1.0f; }
    // -1 until the first temporary run; keeps falling while active.
    float RemainingTime() const { return remainingTime_; }

    void Update() override;
    void OnDestroy() override;

  private:
    Engine::Routine ActivationRoutine();
    Engine::Routine DurationRoutine(float seconds);
    bool OwnerDead() const;

    int32_t ammoSlotsBonus_ = 0;
    std::vector<Engine::Ref<HandlerAbilityComponent>> handlers_;
    float remainingTime_ = -1;
    // The activation routine is switching the components on (it must not be stopped from inside).
    bool switchingOn_ = false;
    Engine::RoutineHandle activation_;
    Engine::RoutineHandle duration_;
};

}  // namespace Quillory::Abilities
