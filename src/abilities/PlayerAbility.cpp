/*
 * Runs one ability from binding to shutdown. Init sorts the components into handlers, shields and
 * an ammunition bonus, so it has to come before the queries that read them. Activate marks the
 * ability active and leaves the rest to a coroutine, which waits while the owner is dead, starts
 * the duration timer and then switches the components on. Deactivate undoes this, whether a
 * caller, a component or the timer asks for it. Callbacks may destroy the ability midway, so both
 * paths hold a Ref to themselves and test it before going on.
 */
#include "abilities/PlayerAbility.h"

#include "abilities/AbilityVisibility.h"
#include <charconv>

#include "abilities/AmmoSlotsChangerAbilityComponent.h"
#include "abilities/BaseAbilityComponent.h"
#include "abilities/BaseAbilityDeactEffect.h"
#include "abilities/ChangeCharacterAvatarAbilityComponent.h"
#include "abilities/FlameSwordsAbilityComponent.h"
#include "abilities/HandlerAbilityComponent.h"
#include "abilities/PlayerAbilitiesController.h"
#include "abilities/ShieldParams.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/particles/ParticleSystem.h"

namespace Quillory::Abilities {

PlayerAbility::Statics& PlayerAbility::S() {
    return Engine::World::Current().Statics<PlayerAbility>();
}

bool PlayerAbility::IsMine() const {
    return owner && owner->IsMine();
}

// Without a controller the owner counts as alive, so activation does not wait.
bool PlayerAbility::OwnerDead() const {
    return controller && controller->OwnerDead();
}

void PlayerAbility::Init(const std::string& name) {
    abilityName = name;
    // Cleared first so that a repeated Init neither adds the bonus twice nor lists a component
    // twice.
    ammoSlotsBonus_ = 0;
    handlers_.clear();
    shields_.clear();
    // A list filled in beforehand is kept with its order; the object tree is searched only when
    // the list is empty.
    if (abilityComponents.empty()) {
        for (BaseAbilityComponent* c : gameObject()->GetComponentsInChildren<BaseAbilityComponent>(true))
            abilityComponents.emplace_back(c);
    }
    if (abilityDeactivationEffects.empty()) {
        for (BaseAbilityDeactEffect* e : gameObject()->GetComponentsInChildren<BaseAbilityDeactEffect>(true))
            abilityDeactivationEffects.emplace_back(e);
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
        // Tested apart from the chain above because one component can be both:
        // ShieldAbilityComponent is a handler and a shield.
        if (dynamic_cast<IShieldAbilityComponent*>(c)) shields_.emplace_back(c);
    }
    for (const auto& ref : abilityDeactivationEffects)
        if (BaseAbilityDeactEffect* e = ref.Get()) e->BindAbility(this, name);
}

void PlayerAbility::Activate() {
    startTime = Engine::Time::time();
    active = true;
    // Activating again replaces a pending routine, except when the call comes from inside its
    // component loop, where the routine would be stopping itself.
    if (activationRoutine_ && !switchingOn_) StopCoroutine(activationRoutine_);
    activationRoutine_ = StartCoroutine(ActivationRoutine());
}

void PlayerAbility::SwitchComponent(BaseAbilityComponent* c, bool on) {
    if (on) {
        c->Activate();
    } else {
        c->Deactivate();
    }
    if (auto* avatar = dynamic_cast<ChangeCharacterAvatarAbilityComponent*>(c)) {
        avatar->SetScale(on);
    } else if (auto* swords = dynamic_cast<FlameSwordsAbilityComponent*>(c)) {
        swords->SetSwordsVisible(on);
    }
}

Engine::Routine PlayerAbility::ActivationRoutine() {
    while (OwnerDead()) co_await Engine::NextFrame{};
    // The timer starts after the wait, so time spent dead does not shorten the ability. An older
    // timer is dropped: a 5 second ability activated again after 3 seconds lasts 5 more, not 2.
    if (isAbilityTemporary) {
        if (durationRoutine_) StopCoroutine(durationRoutine_);
        durationRoutine_ = StartCoroutine(DurationRoutine(Duration()));
    }
    // A component may end the ability (or destroy it) while it switches on.
    Engine::Ref<PlayerAbility> self(this);
    switchingOn_ = true;
    for (const auto& ref : abilityComponents) {
        // The Ref is tested first because active is a member of the object that may be gone.
        if (!self || !active) break;
        if (BaseAbilityComponent* c = ref.Get()) SwitchComponent(c, true);
    }
    if (!self) co_return;
    switchingOn_ = false;
    // A component that ended the ability in the loop has already caused the particles to be
    // stopped; playing them now would leave them on with nothing to stop them.
    if (active) {
        for (const auto& p : particlesOnActive) AbilityVisibility::Play(p.Get(), owner.Get());
    }
    if (active && deanonMeOnAbilityActivate && controller) controller->RevealOwner();
    activationRoutine_ = Engine::RoutineHandle();
}

Engine::Routine PlayerAbility::DurationRoutine(float seconds) {
    remainingTime_ = seconds;
    co_await Engine::WaitForSeconds(seconds);
    // Deactivate stops the routine this handle names, so the handle is cleared first to keep this
    // routine from stopping itself.
    durationRoutine_ = Engine::RoutineHandle();
    Deactivate();
}

void PlayerAbility::Deactivate() {
    if (!active) return;
    if (durationRoutine_) StopCoroutine(durationRoutine_);
    durationRoutine_ = Engine::RoutineHandle();
    // An activation still waiting for the owner to live would switch the components on afterwards.
    if (activationRoutine_ && !switchingOn_) StopCoroutine(activationRoutine_);
    activationRoutine_ = Engine::RoutineHandle();
    // Set before anyone is told, so a Deactivate made in response returns at the guard above and
    // the shutdown runs once.
    active = false;
    Engine::Ref<PlayerAbility> self(this);
    if (controller) controller->RaiseAbilityDeactivated(abilityName);
    if (!self) return;
    for (const auto& ref : abilityComponents) {
        if (BaseAbilityComponent* c = ref.Get()) SwitchComponent(c, false);
        if (!self) return;
    }
    for (const auto& ref : abilityDeactivationEffects) {
        if (BaseAbilityDeactEffect* e = ref.Get()) e->Apply();
        if (!self) return;
    }
    for (const auto& p : particlesOnActive) AbilityVisibility::Stop(p.Get());
    for (const auto& p : particlesOnDeactivate) AbilityVisibility::Play(p.Get(), owner.Get());
    if (needResetOnDeativation && world()) {
        if (const auto& reset = world()->Statics<PlayerAbility>().resetExecutions) reset(*this);
    }
}

float PlayerAbility::Duration() {
    // Here -1 means not read yet. A permanent ability returns -1 without storing anything.
    if (duration_ != -1) return duration_;
    if (!isAbilityTemporary) return -1;
    duration_ = abilityDuration.GetValue(abilityName);
    return duration_;
}

// Adds up the shields: two with 30 and 20 left give 50. A component that is gone, or has no
// callback for its current value, adds nothing.
float PlayerAbility::CurrentShield() const {
    if (!active) return 0;
    float sum = 0;
    for (const auto& ref : shields_) {
        auto* s = dynamic_cast<IShieldAbilityComponent*>(ref.Get());
        if (!s) continue;
        const ShieldParams p = s->GetShieldParams();
        if (p.CurrentValue) sum += p.CurrentValue();
    }
    return sum;
}

float PlayerAbility::MaxShield() {
    if (maxShield_ != -1) return maxShield_;
    // Replaces the -1 marker even when there are no shields, so that case is computed once too.
    // The sum is kept, so each shield must know its strength before the first call.
    maxShield_ = 0;
    for (const auto& ref : shields_) {
        auto* s = dynamic_cast<IShieldAbilityComponent*>(ref.Get());
        if (!s) continue;
        const ShieldParams p = s->GetShieldParams();
        if (p.MaxValue) maxShield_ += p.MaxValue();
    }
    return maxShield_;
}

bool PlayerAbility::GetCombatParameterValue(const std::string& name, float& value) {
    value = 0;
    if (abilityName.empty()) {
        Engine::Debug::LogError("Can't get ability parameter! AnilityName is NULL", this);
        return false;
    }
    if (name == "Time") {
        value = remainingTime_;
        return true;
    }
    if (name == "Duration") {
        value = Duration();
        return true;
    }
    auto& cache = world()->Statics<PlayerAbility>().parameterIndexCache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        int32_t index = 0;
        const char* end = name.data() + name.size();
        const auto [ptr, ec] = std::from_chars(name.data(), end, index);
        // The whole name has to be a number: "12" gives index 12, while "12a" stops before the end
        // and fails. Failed names are not cached, so each attempt logs again.
        if (name.empty() || ec != std::errc() || ptr != end) {
            Engine::Debug::LogError("Getting ability parameter Error! param must be a number!", this);
            return false;
        }
        it = cache.emplace(name, index).first;
    }
    // A separate variable keeps value at 0 when the lookup fails.
    float found = 0;
    if (!AbilityParameter::Lookup(abilityName, it->second, found)) return false;
    value = found;
    return true;
}

// This countdown only feeds the readers of the remaining time; the wait in DurationRoutine is what
// ends the ability.
void PlayerAbility::Update() {
    if (active) remainingTime_ -= Engine::Time::deltaTime();
}

void PlayerAbility::OnDestroy() {
    StopAllCoroutines();
}

}  // namespace Quillory::Abilities
