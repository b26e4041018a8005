#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Collider;
class ComponentRegistry;
class Object;
class Transform;
class World;
}  // namespace Engine

namespace CombatConstructionSystem {
class IDamageable;
class IDamageDealer;
}  // namespace CombatConstructionSystem

namespace Quillory::Match {

class IRegisteredBot;
class IRegisteredMob;
class IRegisteredPlayer;
class IKilledDamagableSource;
class IShootAtTargetSource;
class ITargetable;

// The match scene's registry of everything that shoots, is shot or is aimed at, found by id,
// collider or scene node; it relays the shot events of its dealers and the kills of its aimables.
class InGameTargets : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    using IDamageable = CombatConstructionSystem::IDamageable;
    using IDamageDealer = CombatConstructionSystem::IDamageDealer;
    using Collider = Engine::Collider;
    // A spawn point is keyed by identity; its zone-connection group comes with it.
    using SpawnPoint = const Engine::Object*;

    struct TargetRecord {
        ITargetable* target = nullptr;
        float sqrDistance = 0.0f;
    };
    // A damageable found by a scene object. The map keys such an entry by the object's identity
    // only; the handle tells a live object from a dead one whose address came round again.
    template <class T>
    struct ObjectEntry {
        Engine::Ref<const T> object;
        IDamageable* damageable = nullptr;
    };
    using ColliderEntry = ObjectEntry<Collider>;
    using NodeEntry = ObjectEntry<Engine::Transform>;

    struct Statics {
        Engine::Ref<InGameTargets> instance;
    };
    static InGameTargets* Instance();
    static InGameTargets* Of(Engine::World& world);

    Engine::Event<IDamageable*> DamageableKilled;
    Engine::Event<IDamageDealer*, ITargetable*> ShootAtTarget;
    Engine::Event<IDamageDealer*, ITargetable*> PreShootAtTarget;

    void Awake() override;
    void OnDestroy() override;

    void RegisterPlayer(IRegisteredPlayer& entity);
    void UnregisterPlayer(IRegisteredPlayer& entity);
    // The alive list keeps battle-royale meaning: a player who dies leaves it for good, even when
    // the mode revives it.
    void RemoveFromAlivePlayers(IRegisteredPlayer& entity);

    void AddTargetable(ITargetable& targetable);
    void RemoveTargetable(ITargetable& targetable);

    void RegisterDealer(IDamageDealer& dealer);
    void UnregisterDealer(const std::string& dealerId);

    void RegisterDamageable(Collider& collider, IDamageable& damageable);
    void UnregisterDamageable(Collider& collider);

    void RegisterTargetable(IDamageable& damageable);
    void UnregisterTargetable(IDamageable& damageable);

    void RegisterMob(IRegisteredMob& mob, SpawnPoint spawnPoint, int32_t zoneConnection);
    void UnregisterMob(IRegisteredMob& mob, SpawnPoint spawnPoint, int32_t zoneConnection);

    void RegisterBot(const std::string& botId, IRegisteredBot& controller);
    void RemoveLivingBot(IRegisteredPlayer& entity);
    void UnregisterBot(const std::string& botId);

    void RegisterProp(Collider& collider, IDamageable& prop);
    void UnregisterProp(Collider& collider);

    IRegisteredPlayer* GetPlayerById(const std::string& id) const;
    IDamageDealer* GetDealerById(const std::string& id) const;
    IDamageable* GetDamageableByCollider(const Collider* collider) const;
    IDamageable* GetDamageableByNode(const Engine::Transform* node) const;
    IDamageable* GetDamageableById(const std::string& id) const;
    IDamageable* GetTargetableById(const std::string& id) const;
    IRegisteredMob* GetMobBySpawnPoint(SpawnPoint spawnPoint) const;
    // The stored list, or a new empty one that is not stored.
    std::vector<IRegisteredMob*> GetMobsByZoneConnection(int32_t number) const;
    IRegisteredBot* GetBotById(const std::string& id) const;
    // Players (map order), then mobs, then props, each group only when asked; from current contents.
    std::vector<IDamageable*> EnumerateDamageables(bool needPlayers, bool needMobs, bool needProps) const;

    const tsl::ordered_map<std::string, IRegisteredPlayer*>& Players() const { return players_; }
    const std::vector<IRegisteredPlayer*>& PlayersList() const { return playersList_; }
    const std::vector<IRegisteredPlayer*>& AlivePlayers() const { return alivePlayers_; }
    const std::vector<ITargetable*>& DamageablesList() const { return targetables_; }
    const std::map<const Engine::Object*, ColliderEntry>& DamageablesByCollider() const {
        return byCollider_;
    }
    const tsl::ordered_map<std::string, IDamageable*>& TargetablesById() const { return aimables_; }
    const std::vector<IRegisteredMob*>& Mobs() const { return mobs_; }
    const std::map<SpawnPoint, IRegisteredMob*>& MobsBySpawnPoint() const { return mobsBySpawn_; }
    std::vector<TargetRecord>& TargetRecords() { return records_; }
    const tsl::ordered_map<std::string, IRegisteredBot*>& Bots() const { return bots_; }
    const std::vector<IRegisteredPlayer*>& LivingBotEntities() const { return livingBots_; }
    const tsl::ordered_map<const Engine::Object*, ColliderEntry>& Props() const { return props_; }

    void RaiseShootAtTarget(IDamageDealer* dealer, ITargetable* target) { ShootAtTarget.Raise(dealer, target); }
    void RaisePreShootAtTarget(IDamageDealer* dealer, ITargetable* target) { PreShootAtTarget.Raise(dealer, target); }
    void RaiseDamageableKilled(IDamageable* damageable) { DamageableKilled.Raise(damageable); }

private:
    struct DealerRelay {
        IShootAtTargetSource* source = nullptr;
        uint64_t shot = 0;
        uint64_t preShot = 0;
    };
    struct KillRelay {
        IKilledDamagableSource* source = nullptr;
        uint64_t token = 0;
    };
    void Clear();
    void DropDealerRelay(const std::string& id);
    void DropKillRelay(IDamageable* damageable);

    std::map<std::string, DealerRelay> dealerRelays_;
    std::map<IDamageable*, KillRelay> killRelays_;

    tsl::ordered_map<std::string, IRegisteredPlayer*> players_;
    std::vector<IRegisteredPlayer*> playersList_;
    std::vector<IRegisteredPlayer*> alivePlayers_;
    std::vector<ITargetable*> targetables_;
    tsl::ordered_map<std::string, IDamageDealer*> dealers_;
    std::map<std::string, IDamageable*> byId_;
    std::map<const Engine::Object*, ColliderEntry> byCollider_;
    std::map<const Engine::Object*, NodeEntry> byNode_;
    tsl::ordered_map<std::string, IDamageable*> aimables_;
    std::vector<IRegisteredMob*> mobs_;
    std::map<SpawnPoint, IRegisteredMob*> mobsBySpawn_;
    std::map<int32_t, std::vector<IRegisteredMob*>> mobsByZone_;
    std::vector<TargetRecord> records_;
    tsl::ordered_map<std::string, IRegisteredBot*> bots_;
    std::vector<IRegisteredPlayer*> livingBots_;
    tsl::ordered_map<const Engine::Object*, ColliderEntry> props_;
};

}  // namespace Quillory::Match
