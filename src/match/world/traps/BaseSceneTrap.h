#pragma once
#include <functional>
#include <string>
#include <vector>

#include "matchbase/IDamageDealer.h"
#include "platform/audio/EventInstance.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class Collider;
class ComponentRegistry;
}  // namespace Engine

namespace Quillory::Match {

class PlayerBaseEntity;

// Every scene trap: a damage dealer of the match (team 10001, which no player has) with its
// sounds and the locally controlled entities standing in its damage volume.
class BaseSceneTrap : public Engine::Behaviour, public CombatConstructionSystem::IDamageDealer {
public:
    static constexpr int32_t kHazardTeam = 10001;

    // What the traps ask of the subsystems above them; unset links do nothing.
    struct Links {
        // Switches the bots' obstacle of the trap on or off (the bots subsystem).
        std::function<void(Engine::Component& obstacle, bool on)> setBotObstacleActive;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();

    Links links;
    bool hasActivateSound = false;
    std::string activateEventPath;
    bool isLoopTrapSound = false;
    bool hasDeactivateSound = false;
    std::string deactivateEventPath;
    bool hasDamageSound = false;
    std::string damageEventPath;
    // Written by the trap system at registration.
    std::string trapID;
    std::vector<Engine::Ref<PlayerBaseEntity>> EntitiesInside;
    Engine::Ref<Engine::Component> botDynamicObstacle;
    int32_t _identifierComponent = -1;

    // IDamageDealer.
    std::string idDealer() const override { return GetDealerId(); }
    int32_t CurrentTeam() const override { return kHazardTeam; }
    bool IsMine() const override { return false; }
    CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override;
    int32_t Identifier() const { return _identifierComponent; }

    virtual std::string GetDealerId() const;
    virtual void StartTrap() {}
    virtual void OnMyPlayerOrBotInDamageCollider(bool entered, PlayerBaseEntity* entity);
    virtual Engine::Routine DamagePlayerRoutine();
    virtual void PlayActivateSound();
    virtual void PlayDeactivateSound();
    virtual void StartLoopSound();
    virtual void StopLoopSound();
    virtual void SoundOnActivate();
    virtual void SoundOnDeactivate();
    virtual void PlayDamageSound();

    bool DamageRoutineRunning() const { return damageRoutine_.IsRunning(); }
    // The living entities in the volume (dead handles skipped).
    std::vector<PlayerBaseEntity*> Inside() const;

    void Awake() override;
    void OnDestroy() override;

    // The player entity of a collider when this client controls it, else none.
    PlayerBaseEntity* MyEntityOf(Engine::Collider* collider) const;
    PlayerBaseEntity* EntityOf(Engine::Collider* collider) const;

protected:
    // The fields every trap shares, for the concrete traps' registrations.
    // A base member as one of the derived class, for its registration.
    template <class D, class M, class Base>
    static M D::*As(M Base::*m) {
        return m;
    }
    template <class D>
    static void BaseFields(Engine::ComponentRegistry::Builder<D>& b);
    void SetBotObstacle(bool on);
    // Entities in the volume (the same steps for the active and automatic traps).
    void TrackEntity(bool entered, PlayerBaseEntity* entity);
    void RegisterAsDealer();
    void UnregisterAsDealer();

    Engine::RoutineHandle damageRoutine_;
    const Engine::WaitForSeconds second_{1.0f};

private:
    Audio::EventInstance loop_;
    bool registeredDealer_ = false;
};

template <class D>
void BaseSceneTrap::BaseFields(Engine::ComponentRegistry::Builder<D>& b) {
    using T = BaseSceneTrap;
    b.Field("hasActivateSound", As<D>(&T::hasActivateSound))
        .Field("activateEventPath", As<D>(&T::activateEventPath))
        .Field("isLoopTrapSound", As<D>(&T::isLoopTrapSound))
        .Field("hasDeactivateSound", As<D>(&T::hasDeactivateSound))
        .Field("deactivateEventPath", As<D>(&T::deactivateEventPath))
        .Field("hasDamageSound", As<D>(&T::hasDamageSound))
        .Field("damageEventPath", As<D>(&T::damageEventPath))
        .Reference("botDynamicObstacle", As<D>(&T::botDynamicObstacle))
        .Field("_identifierComponent", As<D>(&T::_identifierComponent));
}

}  // namespace Quillory::Match
