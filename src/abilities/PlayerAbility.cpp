#include "abilities/PlayerAbility.h"

#include "abilities/AmmoSlotsChangerAbilityComponent.h"
#include "abilities/BaseAbilityComponent.h"
#include "abilities/HandlerAbilityComponent.h"
#include "abilities/PlayerAbilitiesController.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Quillory::Abilities {

bool PlayerAbility::IsMine() const {
    return owner && owner->IsMine();
}

bool PlayerAbility::OwnerDead() const {
    return controller && controller->OwnerDead();
}

void PlayerAbility::Init(const std::string& name) {
    abilityName = name;
    ammoSlotsBonus_ = 0;
    handlers_.clear();
    if (abilityComponents.empty()) {
        for (BaseAbilityComponent* c : gameObject()->GetComponentsInChildren<BaseAbilityComponent>(true))
            abilityComponents.emplace_back(c);
    }
    for (const auto& ref : abilityComponents) {
        BaseAbilityComponent* c = ref.Get();
        if (!c) continue;
        c->BindAbility(this, name);
        if (auto* h = dynamic_cast<HandlerAbilityComponent*>(c)) {
            handlers_.emplace_back(h);
        } else if (auto* a = dynamic_cast<AmmoSlotsChangerAbilityComponent*>(c)) {
            ammoSlotsBonus_ += a->Amount();
        }
    }
}

void PlayerAbility::Activate() {
    startTime = Engine::Time::time();
    active = true;
    if (activation_ && !switchingOn_) StopCoroutine(activation_);
    activation_ = StartCoroutine(ActivationRoutine());
}

Engine::Routine PlayerAbility::ActivationRoutine() {
    while (OwnerDead()) co_await Engine::NextFrame{};
    if (isAbilityTemporary) {
        if (duration_) StopCoroutine(duration_);
        duration_ = StartCoroutine(DurationRoutine(Duration()));
    }
    // A component may end the ability (or destroy it) while it switches on.
    Engine::Ref<PlayerAbility> self(this);
    switchingOn_ = true;
    for (const auto& ref : abilityComponents) {
        if (!self || !active) break;
        if (BaseAbilityComponent* c = ref.Get()) c->Activate();
    }
    if (self) switchingOn_ = false;
}

Engine::Routine PlayerAbility::DurationRoutine(float seconds) {
    remainingTime_ = seconds;
    co_await Engine::WaitForSeconds(seconds);
    duration_ = Engine::RoutineHandle();
    Deactivate();
}

void PlayerAbility::Deactivate() {
    if (!active) return;
    if (duration_) StopCoroutine(duration_);
    duration_ = Engine::RoutineHandle();
    // An activation still waiting for the owner to live would switch the components on afterwards.
    if (activation_ && !switchingOn_) StopCoroutine(activation_);
    activation_ = Engine::RoutineHandle();
    active = false;
    Engine::Ref<PlayerAbility> self(this);
    if (controller) controller->RaiseAbilityDeactivated(abilityName);
    if (!self) return;
    for (const auto& ref : abilityComponents) {
        if (BaseAbilityComponent* c = ref.Get()) c->Deactivate();
        if (!self) return;
    }
}

void PlayerAbility::Update() {
    if (active) remainingTime_ -= Engine::Time::deltaTime();
}

void PlayerAbility::OnDestroy() {
    StopAllCoroutines();
}

}  // namespace Quillory::Abilities
