#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {
class IDamageDealer;
}

namespace Quillory::Abilities {

class PlayerAbilitiesController;

// The in-match rules of whether a player holds an ability and may use it now. This base says yes
// to everything; the modes' receivers derive from it.
class BaseInGameAbiltiesReceiving : public Engine::Behaviour {
  public:
    using Dealer = CombatConstructionSystem::IDamageDealer;
    // The match around the receivers, given by the composition root.
    struct Statics {
        // The game-mode controller's match-started event; none while there is no controller.
        std::function<Engine::Event<>*()> matchStartedEvent;
        // Whether the match has started already (an entity made after the start still charges).
        std::function<bool()> matchStarted;
        // The in-match abilities table: "Price", "Damage", "DamagePointsMultiplier", "RSpeed"; 0 when missing.
        std::function<int32_t(const std::string& ability, const std::string& value)> abilityValue;
        // Counts one use of the ability for the match analytics.
        std::function<void(const std::string& ability)> countAbilityUse;
        // What happens to every player and mob, forwarded by the composition root.
        Engine::Event<Dealer* /*dealer*/> AnyPlayerDamagedBy;
        Engine::Event<Dealer* /*attacker*/> AnyMobDamagedBy;
        Engine::Event<Dealer* /*entity*/> AnyPlayerKilled;
        Engine::Event<Dealer* /*entity*/> AnyPlayerRespawned;
        // An ability pickable was picked: its rarity (the ability's position) and the picker.
        Engine::Event<int32_t /*rarity*/, Dealer* /*picker*/> AnyAbilityPicked;
        // The keys of the battle-royale interface's buttons, in order; false without that interface.
        std::function<bool(std::vector<std::string>& keys)> buttonKeys;
        // The local player's team; false while there is no local player.
        std::function<bool(int32_t& team)> localPlayerTeam;
    };
    static Statics& S();

    Engine::Event<> AbilitiesChanged;
    Engine::Event<const std::string&, bool> AbilityAvailabilityChanged;

    virtual void Init(PlayerAbilitiesController* controller);
    virtual void OnOwnerKilled(const std::string& /*killerName*/) {}
    virtual void OnMatchStarted();
    virtual void OnAbilityActivated(const std::string& /*name*/) {}
    virtual void OnAbilityDeactivated(const std::string& /*name*/) {}
    virtual bool CanActivateAbility(const std::string& /*name*/, int32_t /*index*/) { return true; }
    virtual bool HaveAbility(const std::string& /*name*/) { return true; }
    virtual bool HaveAbility(int32_t /*index*/) { return true; }

    void RaiseAbilitiesChanged() { AbilitiesChanged.Raise(); }
    void RaiseAbilityAvailabilityChanged(const std::string& name, bool available) {
        AbilityAvailabilityChanged.Raise(name, available);
    }
    bool MatchStarted() const { return matchStarted; }
    PlayerAbilitiesController* Controller() const { return abilitiesController.Get(); }

    void OnDestroy() override;

  protected:
    // The position of the name among the battle-royale buttons; -1 when it has none.
    int32_t PositionOf(const std::string& name) const;
    // Every position whose button is the name.
    std::vector<int32_t> PositionsOf(const std::string& name) const;
    bool InLocalPlayersTeam(const Dealer* player) const;
    bool OwnerIsLocalPlayer() const;
    Dealer* Owner() const;

    Engine::Ref<PlayerAbilitiesController> abilitiesController;
    bool matchStarted = false;

  private:
    void Unsubscribe();
    bool subscribedToStart_ = false;
};

}  // namespace Quillory::Abilities
