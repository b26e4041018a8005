#pragma once
#include <cstdint>
#include <string>

#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "abilities/ChargeReason.h"
#include "platform/engine/Routine.h"

namespace Quillory::AbilitySystem {

// The battle-royale rule: the one ability charges from the owner's hits and over time up to its
// "Damage" value, may be used only when full, and its use spends the whole charge. Changes apply
// only on the client that controls the owner, after the match has started.
class OneAbillityBRInGameAbiltiesReceiving : public Abilities::BaseInGameAbiltiesReceiving {
  public:
    struct Statics {
        // Raised only for the local player's own receiver.
        Engine::Event<int32_t, int32_t, ChargeReason> ChargeChanged;
        // The local player's charge has just become full (once per filling), with the ability's name.
        Engine::Event<std::string> ChargeCompleted;
    };
    static Statics& S();

    static constexpr int32_t kChargedPosition = 2;

    void Init(Abilities::PlayerAbilitiesController* controller) override;
    void OnAbilityActivated(const std::string& name) override;
    void OnAbilityDeactivated(const std::string& name) override;
    bool CanActivateAbility(const std::string& name, int32_t index) override;

    int32_t Charge() const { return charge_; }
    // The third equipped id's ability; the main ability when there are fewer ids.
    std::string ChargedAbilityName() const;
    int32_t MaxCharge() const;

    void AddCharge(int32_t points, ChargeReason reason);
    void SpendCharge(int32_t points);
    void SetChargeFraction(float fraction, ChargeReason reason);

    void OnAnyPlayerDamaged(Dealer* dealer);
    void OnMobDamaged(Dealer* attacker);
    void OnAnyPlayerKilled(Dealer* entity);
    void OnAnyPlayerRespawned(Dealer* entity);

    void OnDestroy() override;

  private:
    Engine::Routine PassiveChargeRoutine();
    bool MayChange() const;
    bool OwnerKilled() const;
    int32_t Value(const std::string& ability, const char* name) const;
    void Changed(ChargeReason reason);

    int32_t charge_ = 0;
    bool full_ = false;
    Engine::RoutineHandle passiveRoutine_;
};

}  // namespace Quillory::AbilitySystem
