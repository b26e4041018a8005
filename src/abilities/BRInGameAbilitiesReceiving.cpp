/*
 * Tracks which ability positions the owner holds in one set, which the availability queries read.
 * Pickups arrive through a world-wide event and add positions; activation and the owner's death,
 * delivered by the base class's subscriptions, take them away.
 */
#include "abilities/BRInGameAbilitiesReceiving.h"

#include "abilities/PlayerAbilitiesController.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/World.h"

namespace Quillory::Abilities {

void BRInGameAbilitiesReceiving::Init(PlayerAbilitiesController* controller) {
    BaseInGameAbiltiesReceiving::Init(controller);
    Engine::Ref<BRInGameAbilitiesReceiving> self(this);
    // The event is shared by the whole world, so the handler is keyed to this object for removal
    // in OnDestroy, and it checks a Ref in case the object is gone.
    world()->Statics<BaseInGameAbiltiesReceiving>().AnyAbilityPicked.AddHandler(
        Engine::EventKey::Of(this), [self](int32_t rarity, Dealer* picker) {
            if (self) self->OnPickablePicked(rarity, picker);
        });
}

void BRInGameAbilitiesReceiving::OnDestroy() {
    if (world()) world()->Statics<BaseInGameAbiltiesReceiving>().AnyAbilityPicked.Remove(Engine::EventKey::Of(this));
    BaseInGameAbiltiesReceiving::OnDestroy();
}

void BRInGameAbilitiesReceiving::OnPickablePicked(int32_t rarity, Dealer* picker) {
    const Dealer* owner = Owner();
    const PlayerAbilitiesController* c = Controller();
    // A teammate's pickup counts as the owner's, but a dead owner receives nothing.
    if (!picker || !owner || !c || picker->CurrentTeam() != owner->CurrentTeam() || c->OwnerDead()) return;
    // Picking up a position that is already held changes nothing and raises no events.
    if (!receivedPositions_.insert(rarity).second) return;
    if (InLocalPlayersTeam(picker)) RaiseAbilitiesChanged();
    RaiseAbilityAvailabilityChanged(c->AbilityNameByIndex(static_cast<size_t>(rarity < 0 ? 0 : rarity)), true);
}

void BRInGameAbilitiesReceiving::OnOwnerKilled(const std::string& /*killerName*/) {
    const PlayerAbilitiesController* c = Controller();
    for (int32_t p = 0; p <= 2; ++p) {
        // erase returns how many entries it removed, so a position that was not held raises no
        // event.
        if (receivedPositions_.erase(p) && c)
            RaiseAbilityAvailabilityChanged(c->AbilityNameByIndex(static_cast<size_t>(p)), false);
    }
    if (OwnerIsLocalPlayer()) RaiseAbilitiesChanged();
}

void BRInGameAbilitiesReceiving::OnAbilityActivated(const std::string& name) {
    abilityActive_ = true;
    // One name can sit on several buttons, and a single use spends them all: with keys A, B, A,
    // activating A erases positions 0 and 2.
    for (int32_t p : PositionsOf(name)) {
        receivedPositions_.erase(p);
        RaiseAbilityAvailabilityChanged(name, false);
    }
}

void BRInGameAbilitiesReceiving::OnAbilityDeactivated(const std::string& /*name*/) {
    abilityActive_ = false;
}

bool BRInGameAbilitiesReceiving::CanActivateAbility(const std::string& /*name*/, int32_t index) {
    // While one ability runs, the others are refused even if held. The name is ignored; the index
    // decides.
    return !abilityActive_ && receivedPositions_.count(index) > 0;
}

bool BRInGameAbilitiesReceiving::HaveAbility(const std::string& name) {
    const int32_t p = PositionOf(name);
    return p >= 0 && receivedPositions_.count(p) > 0;
}

bool BRInGameAbilitiesReceiving::HaveAbility(int32_t index) {
    return receivedPositions_.count(index) > 0;
}

}  // namespace Quillory::Abilities
