/*
 * Tracks which ability positions the owner has received from pickups and whether one may be used
 * now. Position 0 is the gadget, which has charges; other positions are simply held or not.
 * Pickups arrive through an event shared by the world, and changes are announced through the base
 * class's raise methods.
 */
#include "abilities/GadgetBRInGameAbilitiesReceiving.h"

#include <algorithm>

#include "abilities/PlayerAbilitiesController.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/World.h"

namespace Quillory::Abilities {

void GadgetBRInGameAbilitiesReceiving::Init(PlayerAbilitiesController* controller) {
    BaseInGameAbiltiesReceiving::Init(controller);
    // The handler holds a Ref and tests it, so a pickup event does not reach a destroyed
    // component.
    Engine::Ref<GadgetBRInGameAbilitiesReceiving> self(this);
    world()->Statics<BaseInGameAbiltiesReceiving>().AnyAbilityPicked.AddHandler(
        Engine::EventKey::Of(this), [self](int32_t rarity, Dealer* picker) {
            if (self) self->OnPickablePicked(rarity, picker);
        });
    receivedPositions_.insert(0);
    if (OwnerIsLocalPlayer()) RaiseAbilitiesChanged();
}

void GadgetBRInGameAbilitiesReceiving::OnDestroy() {
    if (world()) world()->Statics<BaseInGameAbiltiesReceiving>().AnyAbilityPicked.Remove(Engine::EventKey::Of(this));
    BaseInGameAbiltiesReceiving::OnDestroy();
}

void GadgetBRInGameAbilitiesReceiving::OnPickablePicked(int32_t rarity, Dealer* picker) {
    const Dealer* owner = Owner();
    const PlayerAbilitiesController* c = Controller();
    // A pick by a teammate counts for this owner too, but a dead owner receives nothing.
    if (!picker || !owner || !c || picker->CurrentTeam() != owner->CurrentTeam() || c->OwnerDead()) return;
    if (rarity != 0) {
        // A position already held is not announced again.
        if (!receivedPositions_.insert(rarity).second) return;
        if (InLocalPlayersTeam(picker)) RaiseAbilitiesChanged();
        RaiseAbilityAvailabilityChanged(c->AbilityNameByIndex(static_cast<size_t>(rarity < 0 ? 0 : rarity)), true);
        return;
    }
    receivedPositions_.insert(0);
    if (charges_ <= 1) RaiseAbilityAvailabilityChanged(c->AbilityNameByIndex(0), true);
    charges_ = std::min(charges_ + 1, kMaxCharges);
    if (InLocalPlayersTeam(picker)) RaiseAbilitiesChanged();
}

void GadgetBRInGameAbilitiesReceiving::OnOwnerKilled(const std::string& /*killerName*/) {
    // The gadget and its charges stay.
    const PlayerAbilitiesController* c = Controller();
    for (int32_t p = 1; p <= 2; ++p) {
        // The erase tells whether the position was held, so a loss is announced only for abilities
        // the owner really had.
        if (receivedPositions_.erase(p) && c)
            RaiseAbilityAvailabilityChanged(c->AbilityNameByIndex(static_cast<size_t>(p)), false);
    }
    if (OwnerIsLocalPlayer()) RaiseAbilitiesChanged();
}

void GadgetBRInGameAbilitiesReceiving::OnAbilityActivated(const std::string& name) {
    abilityActive_ = true;
    const int32_t p = PositionOf(name);
    if (p < 0) return;
    if (p == 0) {
        // Going from 2 charges to 1 leaves the gadget available; going from 1 to 0 falls through
        // and removes position 0 until the next gadget pickup.
        charges_ = std::max(charges_ - 1, 0);
        if (charges_ > 0) return;
    }
    receivedPositions_.erase(p);
    RaiseAbilityAvailabilityChanged(name, false);
}

void GadgetBRInGameAbilitiesReceiving::OnAbilityDeactivated(const std::string& /*name*/) {
    abilityActive_ = false;
}

bool GadgetBRInGameAbilitiesReceiving::CanActivateAbility(const std::string& /*name*/, int32_t index) {
    // One flag covers all abilities, so while one is running no other can start.
    return !abilityActive_ && receivedPositions_.count(index) > 0;
}

bool GadgetBRInGameAbilitiesReceiving::HaveAbility(const std::string& name) {
    const int32_t p = PositionOf(name);
    // A name without a position gives a negative number and counts as not held.
    return p >= 0 && receivedPositions_.count(p) > 0;
}

bool GadgetBRInGameAbilitiesReceiving::HaveAbility(int32_t index) {
    if (index == 0) return charges_ == kMaxCharges;
    return receivedPositions_.count(index) > 0;
}

}  // namespace Quillory::Abilities
