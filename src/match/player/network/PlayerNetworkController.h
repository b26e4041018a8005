#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "match/player/network/DamageKind.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"
#include "platform/realtime/IRemoteCallReceiver.h"

namespace Engine {
class Component;
class ComponentRegistry;
class Object;
}  // namespace Engine
namespace Realtime {
class RealtimeView;
}
namespace CombatConstructionSystem {
class IDamageable;
class IDamageDealer;
}  // namespace CombatConstructionSystem

namespace Quillory::Match {

class INetworkPlayer;
class InGameTargets;
class INetworkWeapon;
class ITargetable;
class PlayerSynchStream;

// A player's remote-call endpoint: turns the entity's, weapons' and abilities' events into calls on
// the player's view and the calls it receives into events, accepting each only from the client
// that may send it.
class PlayerNetworkController : public Engine::Behaviour, public Realtime::IRemoteCallReceiver {
public:
    using Bullet = Engine::Object*;
    using IDamageable = CombatConstructionSystem::IDamageable;
    using IDamageDealer = CombatConstructionSystem::IDamageDealer;
    static constexpr float kAimCorrection = 0.8f;

    static void Register(Engine::ComponentRegistry& registry);

    // The registry's players by view id (the first in the registry's order), built again when the
    // registry's players change; each hit is checked against the player's id.
    struct Statics {
        uint64_t playersVersion = 0;
        bool built = false;
        std::unordered_map<int32_t, Engine::RefTo<INetworkPlayer>> byViewId;
        // What a dealer is, by its id: both casts cross the interfaces, and every received damage asks.
        struct DealerKind {
            Engine::RefTo<IDamageDealer> dealer;
            Engine::Ref<Engine::Component> object;
            bool player = false;
        };
        std::unordered_map<std::string, DealerKind> dealerKinds;
    };

    // What the controller needs of other parts, set by the configurator.
    struct Links {
        // Current position of the player entity whose view has this id, if this client holds it;
        // unset: the target registry's player with that view id.
        std::function<std::optional<glm::vec3>(int32_t viewId)> playerPositionByViewId;
        // The actor that controls a dealer (the room owner for bots and mobs), -1 when unknown;
        // unset: read from the target registry's dealer and its view.
        std::function<int32_t(const std::string& dealerId)> dealerActor;
        // The five bad-connection values ("enable", "firstLevel", "fixFirstLevel", "secondLevel",
        // "fixSecondLevel"), when that configuration document exists; unset: the bad-connection
        // window's reading of it.
        std::function<std::optional<std::array<int32_t, 5>>()> badConnectionRules;
        // The bad-connection controller's SetLevel (local player flag, level, maximum or -1); unset:
        // the match's bad-connection window.
        std::function<void(bool isLocalPlayer, int32_t level, int32_t maximum)> setLaggyLevel;
        // Whether a peer's effect description names only known pool records; unset: none is.
        std::function<bool(const std::string& effectJson)> isKnownEffect;
    };

    Engine::Ref<Realtime::RealtimeView> view;
    Engine::Ref<PlayerSynchStream> synchStream;
    Engine::RefTo<INetworkPlayer> entity;
    Links links;

    Engine::Event<float, const std::string&, const std::string&, DamageKind, std::optional<DotType>> DamageReceived;
    Engine::Event<float> HealReceived;
    Engine::Event<IDamageDealer*> KillReceived;
    Engine::Event<glm::vec3, glm::quat> RespawnReceived;
    Engine::Event<int32_t> ShootReceived;
    Engine::Event<int32_t, glm::vec3, glm::vec3> LaunchReceived;
    Engine::Event<const std::string&, bool> AbilityActivationReceived;
    Engine::Event<Bullet, ITargetable*> BulletHitReceived;
    Engine::Event<float> HealthReceived;
    Engine::Event<> GrassFadeRestarted;
    Engine::Event<const std::string&, bool> EffectToggleReceived;
    Engine::Event<const std::string&, float> EffectTimedReceived;

    void Awake() override;
    void OnDestroy() override;
    void Initialize();
    // On the owner's client only, once per weapon when the entity registers it: its attacks and
    // bullets go to the other clients.
    void BindWeapon(INetworkWeapon& weapon);
    bool IsInitialized() const { return initialized_; }

    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override;

    // Senders.
    void OnDamageBroadcast(float amount, const std::string& victimId, const std::string& dealerId, DamageKind kind,
                           DotType dot);
    void OnHealed(float amount);
    void OnWeaponAttacked(int32_t weaponId);
    // `targetViewId` >= 0 when the shot aims at a player entity, with that player's position.
    void OnShotFired(int32_t weaponId, Bullet bullet, glm::vec3 start, glm::vec3 aim, int32_t targetViewId,
                     glm::vec3 targetPosition);
    void OnTeleported(glm::vec3 position, glm::quat rotation);
    // Any bullet's hit; sent only for this controller's own bullets that hit a damageable other than a prop.
    void OnBulletHit(Bullet bullet, IDamageable* hit);
    void OnBulletEnded(Bullet bullet);
    void OnAbilityToggled(const std::string& ability, bool on);
    void OnEffectToggled(const std::string& effect, bool on);
    void OnEffectTimed(const std::string& effect, float duration);
    void OnKilled(const std::string& killerId);
    void SendHealthTo(int32_t actor);
    void SendRevealFromGrass();

    // A bullet launched while a received launch is replayed takes that launch's id.
    void RecordReceivedBullet(Bullet bullet);
    int32_t NextBulletId();
    // The registry's player entity whose view has this id; none for a negative id.
    INetworkPlayer* GetPlayerByViewId(int32_t viewId) const;
    size_t TrackedBullets() const { return bulletsById_.size() + idsByBullet_.size(); }

private:
    bool IsOwnerView() const;
    static INetworkPlayer* FindPlayerByViewId(const InGameTargets& registry, int32_t viewId);
    int32_t DealerActor(const std::string& dealerId) const;
    std::optional<glm::vec3> PlayerPosition(int32_t viewId) const;
    bool Accept(uint8_t code, const Realtime::RealtimeArgs& args);
    void Receive(uint8_t code, const Realtime::RealtimeArgs& args);
    void ReceiveLaunchBullet(const Realtime::RealtimeArgs& args);
    void ReceiveBulletHit(int32_t bulletId, const std::string& targetId);
    void OnWeaponShot(int32_t weaponId, Bullet bullet, glm::vec3 start, glm::vec3 aim, ITargetable* target);

    bool initialized_ = false;
    bool bulletsSubscribed_ = false;
    int32_t bulletCounter_ = -1;
    std::map<int32_t, Bullet> bulletsById_;
    std::map<Bullet, int32_t> idsByBullet_;
    int32_t receivedBulletId_ = -1;
};

}  // namespace Quillory::Match
