/*
 * Pays the local player ability points over time and takes them back as the price of abilities.
 * The balance lives in the live mode's AbilitiesPoints score: Update adds to it,
 * CanActivateAbility compares it with the price and OnAbilityActivated deducts that price.
 */
#include "modes/GemsGrabInGameAbiltiesReceiving.h"

#include "matchbase/IDamageDealer.h"
#include "abilities/PlayerAbilitiesController.h"
#include "modes/BaseGameModeController.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Quillory::Modes {

int32_t GemsGrabInGameAbiltiesReceiving::Price(const std::string& name) {
    const auto& value = S().abilityValue;
    return value ? value(name, "Price") : 0;
}

void GemsGrabInGameAbiltiesReceiving::Init(Abilities::PlayerAbilitiesController* controller) {
    BaseInGameAbiltiesReceiving::Init(controller);
}

void GemsGrabInGameAbiltiesReceiving::OnAbilityDeactivated(const std::string& name) {
    BaseInGameAbiltiesReceiving::OnAbilityDeactivated(name);
}

std::string GemsGrabInGameAbiltiesReceiving::OwnId() const {
    const Dealer* owner = Owner();
    return owner ? owner->idDealer() : std::string();
}

void GemsGrabInGameAbiltiesReceiving::Update() {
    if (!matchStarted || !OwnerIsLocalPlayer()) return;
    // The point is paid on the frame after the accumulator passes 1. With pointPeriod 1 and frames
    // of 0.25 s, the fifth frame reaches 1.25 and the sixth pays.
    if (accumulator <= 1.0f) {
        accumulator += Engine::Time::deltaTime() / pointPeriod;
        return;
    }
    const auto* c = Controller();
    auto* mode = BaseGameModeController::Instance();
    if (c && !c->OwnerDead() && mode) mode->AddScore(OwnId(), ScoreType::AbilitiesPoints, 1);
    // Resets for a dead owner too, so a point that falls due during death is lost, not postponed.
    accumulator = 0.0f;
}

bool GemsGrabInGameAbiltiesReceiving::CanActivateAbility(const std::string& name, int32_t) {
    const auto* mode = BaseGameModeController::Instance();
    const int32_t points = mode ? mode->GetScore(OwnId(), ScoreType::AbilitiesPoints) : 0;
    return points >= Price(name);
}

// The balance isn't checked here, so CanActivateAbility has to be asked first.
void GemsGrabInGameAbiltiesReceiving::OnAbilityActivated(const std::string& name) {
    BaseInGameAbiltiesReceiving::OnAbilityActivated(name);
    if (auto* mode = BaseGameModeController::Instance()) mode->ReduceScore(OwnId(), ScoreType::AbilitiesPoints, Price(name));
}

}  // namespace Quillory::Modes
