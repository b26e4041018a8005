/*
 * Keeps one integer charge for the owner's ability: hits and a once-a-second routine raise it,
 * using the ability or dying empties it, and a respawn sets it to a fraction. World-wide damage,
 * kill and respawn events reach handlers that drop those about other entities and pass the rest to
 * AddCharge, SpendCharge or SetChargeFraction. These three end in Changed, which tracks fullness
 * and reports the local player's charge. Init subscribes and starts the routine; OnDestroy undoes
 * both.
 */
#include "abilities/OneAbillityBRInGameAbiltiesReceiving.h"

#include <algorithm>

#include "abilities/PlayerAbilitiesController.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/World.h"

namespace Quillory::AbilitySystem {

using Abilities::PlayerAbilitiesController;

OneAbillityBRInGameAbiltiesReceiving::Statics& OneAbillityBRInGameAbiltiesReceiving::S() {
    return Engine::World::Current().Statics<OneAbillityBRInGameAbiltiesReceiving>();
}

void OneAbillityBRInGameAbiltiesReceiving::Init(PlayerAbilitiesController* controller) {
    BaseInGameAbiltiesReceiving::Init(controller);
    auto& s = world()->Statics<BaseInGameAbiltiesReceiving>();
    // One key made from this object serves all four subscriptions, so OnDestroy must build the
    // same key to remove them.
    const auto key = Engine::EventKey::Of(this);
    Engine::Ref<OneAbillityBRInGameAbiltiesReceiving> self(this);
    s.AnyPlayerDamagedBy.Add(key, [self](Dealer* d) {
        if (self) self->OnAnyPlayerDamaged(d);
    }).Detach();
    s.AnyMobDamagedBy.Add(key, [self](Dealer* d) {
        if (self) self->OnMobDamaged(d);
    }).Detach();
    s.AnyPlayerKilled.Add(key, [self](Dealer* d) {
        if (self) self->OnAnyPlayerKilled(d);
    }).Detach();
    s.AnyPlayerRespawned.Add(key, [self](Dealer* d) {
        if (self) self->OnAnyPlayerRespawned(d);
    }).Detach();
    // A second Init would otherwise leave two routines running and double the passive charge.
    if (passiveRoutine_) StopCoroutine(passiveRoutine_);
    passiveRoutine_ = StartCoroutine(PassiveChargeRoutine());
}

void OneAbillityBRInGameAbiltiesReceiving::OnDestroy() {
    if (world()) {
        auto& s = world()->Statics<BaseInGameAbiltiesReceiving>();
        const auto key = Engine::EventKey::Of(this);
        s.AnyPlayerDamagedBy.Remove(key);
        s.AnyMobDamagedBy.Remove(key);
        s.AnyPlayerKilled.Remove(key);
        s.AnyPlayerRespawned.Remove(key);
    }
    StopAllCoroutines();
    BaseInGameAbiltiesReceiving::OnDestroy();
}

bool OneAbillityBRInGameAbiltiesReceiving::OwnerKilled() const {
    const PlayerAbilitiesController* c = Controller();
    return c && c->OwnerDead();
}

// IsMine is about control, not about being the local player: Changed tests the latter separately
// before it raises events.
bool OneAbillityBRInGameAbiltiesReceiving::MayChange() const {
    const Dealer* owner = Owner();
    return matchStarted && owner && owner->IsMine();
}

int32_t OneAbillityBRInGameAbiltiesReceiving::Value(const std::string& ability, const char* name) const {
    const auto& lookup = world()->Statics<BaseInGameAbiltiesReceiving>().abilityValue;
    return lookup ? lookup(ability, name) : 0;
}

std::string OneAbillityBRInGameAbiltiesReceiving::ChargedAbilityName() const {
    const PlayerAbilitiesController* c = Controller();
    if (!c) return {};
    const auto& ids = c->EquippedAbilityIds();
    // Needs at least three ids, as the position counts from zero. An id whose item name is empty
    // also falls through to the main ability.
    if (ids.size() > static_cast<size_t>(kChargedPosition)) {
        const std::string name = c->AbilityItemName(ids[kChargedPosition]);
        if (!name.empty()) return name;
    }
    // A bot whose cat has fewer levels: the ability it does have.
    const auto* main = c->MainAbility();
    return main ? main->AbilityName() : std::string();
}

int32_t OneAbillityBRInGameAbiltiesReceiving::MaxCharge() const {
    return Value(ChargedAbilityName(), "Damage");
}

// Raises ChargeCompleted only on the step from not full to full. With a maximum of 1000, going
// from 950 to 1000 raises it; another hit at 1000 does not, until the charge has dropped below
// 1000. A ChargeChanged handler may destroy this receiver, so self is tested before full_ is read
// again.
void OneAbillityBRInGameAbiltiesReceiving::Changed(ChargeReason reason) {
    const int32_t max = MaxCharge();
    const bool wasFull = full_;
    full_ = max > 0 && charge_ >= max;
    if (!OwnerIsLocalPlayer()) return;
    Engine::Ref<OneAbillityBRInGameAbiltiesReceiving> self(this);
    auto& s = world()->Statics<OneAbillityBRInGameAbiltiesReceiving>();
    s.ChargeChanged.Raise(charge_, max, reason);
    if (self && full_ && !wasFull) s.ChargeCompleted.Raise(ChargedAbilityName());
}

void OneAbillityBRInGameAbiltiesReceiving::AddCharge(int32_t points, ChargeReason reason) {
    if (!MayChange() || OwnerKilled()) return;
    const PlayerAbilitiesController* c = Controller();
    const std::string name = ChargedAbilityName();
    if (c && c->abilityRunning) {
        // Widened to 64 bits so the product cannot overflow; the division drops the remainder. At
        // a multiplier of 50, 33 points become 16.
        points = static_cast<int32_t>(static_cast<int64_t>(points) * Value(name, "DamagePointsMultiplier") / 100);
    }
    const int64_t sum = static_cast<int64_t>(charge_) + points;
    charge_ = static_cast<int32_t>(std::min<int64_t>(sum, Value(name, "Damage")));
    Changed(reason);
}

// Unlike AddCharge it does not refuse a dead owner, because OnAnyPlayerKilled empties the charge
// through it.
void OneAbillityBRInGameAbiltiesReceiving::SpendCharge(int32_t points) {
    if (!MayChange()) return;
    charge_ -= points;
    Changed(ChargeReason::Reduce);
}

// Replaces the current charge instead of adding to it.
void OneAbillityBRInGameAbiltiesReceiving::SetChargeFraction(float fraction, ChargeReason reason) {
    if (!MayChange() || OwnerKilled()) return;
    charge_ = static_cast<int32_t>(static_cast<float>(Value(ChargedAbilityName(), "Price")) * fraction);
    Changed(reason);
}

bool OneAbillityBRInGameAbiltiesReceiving::CanActivateAbility(const std::string& name, int32_t /*index*/) {
    const PlayerAbilitiesController* c = Controller();
    if (c && c->OwnerStunned()) return false;
    return charge_ >= Value(name, "Damage");
}

void OneAbillityBRInGameAbiltiesReceiving::OnAbilityActivated(const std::string& name) {
    BaseInGameAbiltiesReceiving::OnAbilityActivated(name);
    const Dealer* owner = Owner();
    PlayerAbilitiesController* c = Controller();
    if (owner && owner->IsMine() && c) c->abilityRunning = true;
    if (OwnerIsLocalPlayer()) {
        if (const auto& count = world()->Statics<BaseInGameAbiltiesReceiving>().countAbilityUse) count(name);
    }
    // The whole charge goes, so Changed clears full_ and the next filling can be announced again.
    SpendCharge(charge_);
}

void OneAbillityBRInGameAbiltiesReceiving::OnAbilityDeactivated(const std::string& name) {
    BaseInGameAbiltiesReceiving::OnAbilityDeactivated(name);
    const Dealer* owner = Owner();
    PlayerAbilitiesController* c = Controller();
    if (owner && owner->IsMine() && c) c->abilityRunning = false;
}

// The points are the owner's base damage, not the damage this hit did; the cast cuts 240.7 to 240.
void OneAbillityBRInGameAbiltiesReceiving::OnAnyPlayerDamaged(Dealer* dealer) {
    const PlayerAbilitiesController* c = Controller();
    if (dealer && dealer == Owner() && c) AddCharge(static_cast<int32_t>(c->OwnerBaseDamage()), ChargeReason::Damage);
}

void OneAbillityBRInGameAbiltiesReceiving::OnMobDamaged(Dealer* attacker) {
    OnAnyPlayerDamaged(attacker);
}

void OneAbillityBRInGameAbiltiesReceiving::OnAnyPlayerKilled(Dealer* entity) {
    if (entity && entity == Owner()) SpendCharge(charge_);
}

// SetChargeFraction refuses a dead owner, so OwnerDead must already be false when this event
// arrives.
void OneAbillityBRInGameAbiltiesReceiving::OnAnyPlayerRespawned(Dealer* entity) {
    if (entity && entity == Owner()) SetChargeFraction(0.5f, ChargeReason::Respawn);
}

// Waits one second before the first gain. The ability name and value are read anew on each round,
// and nothing is added while the charged ability is active; AddCharge itself turns down a dead
// owner.
Engine::Routine OneAbillityBRInGameAbiltiesReceiving::PassiveChargeRoutine() {
    co_await Engine::WaitForSeconds(1.0f);
    for (;;) {
        const PlayerAbilitiesController* c = Controller();
        if (matchStarted && c && MayChange() && !c->IsAbilityActive(ChargedAbilityName()))
            AddCharge(Value(ChargedAbilityName(), "RSpeed"), ChargeReason::Passive);
        co_await Engine::WaitForSeconds(1.0f);
    }
}

}  // namespace Quillory::AbilitySystem
