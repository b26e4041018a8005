#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tsl/ordered_map.h>
#include <unordered_map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"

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
// It holds its entries by handle: one whose component is gone answers as absent, and the lists
// drop such entries when they are read.
class InGameTargets : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    using IDamageable = CombatConstructionSystem::IDamageable;
    using IDamageDealer = CombatConstructionSystem::IDamageDealer;
    using Collider = Engine::Collider;
    // A spawn point is keyed by identity; its zone-connection group comes with it.
    using SpawnPoint = const Engine::Object*;
    // The address of a scene object as a map key: an identity only, never followed.
    using Identity = const void*;

    struct TargetRecord {
        Engine::RefTo<ITargetable> target;
        float sqrDistance = 0.0f;
    };
    // A damageable found by a scene object. The map keys such an entry by the object's identity
    // only; the handle tells a live object from a dead one whose address came round again.
    template <class T>
    struct ObjectEntry {
        Engine::Ref<const T> object;
        Engine::RefTo<IDamageable> damageable;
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
    // That aimable as a target (none when it is not one): the cast is made once, when it registers.
    ITargetable* GetTargetableAsTargetById(const std::string& id) const;
    IRegisteredMob* GetMobBySpawnPoint(SpawnPoint spawnPoint) const;
    // The stored list, or a new empty one that is not stored.
    std::vector<IRegisteredMob*> GetMobsByZoneConnection(int32_t number) const;
    IRegisteredBot* GetBotById(const std::string& id) const;
    // Players (map order), then mobs, then props, each group only when asked; from current contents.
    std::vector<IDamageable*> EnumerateDamageables(bool needPlayers, bool needMobs, bool needProps) const;

    // The live entries, in registration order (map order for the keyed ones), as of this call.
    tsl::ordered_map<std::string, IRegisteredPlayer*> Players() const;
    // Changes whenever a player is registered or unregistered, so an index of the players can
    // tell when to look again.
    uint64_t PlayersVersion() const { return playersVersion_; }
    std::vector<IRegisteredPlayer*> PlayersList() const { return Live(playersList_); }
    std::vector<IRegisteredPlayer*> AlivePlayers() const { return Live(alivePlayers_); }
    std::vector<ITargetable*> DamageablesList() const { return Live(targetables_); }
    // Puts the listed targetables first, in that order (the drones share the order of their searches).
    void KeepDamageablesOrder(const std::vector<ITargetable*>& order);
    const std::map<Identity, ColliderEntry>& DamageablesByCollider() const { return byCollider_; }
    tsl::ordered_map<std::string, IDamageable*> TargetablesById() const;
    std::vector<IRegisteredMob*> Mobs() const { return Live(mobs_); }
    // A spawn point whose mob went keeps its key, with no mob.
    std::map<Identity, IRegisteredMob*> MobsBySpawnPoint() const;
    // The records of the live targetables; the finders sort and trim them in place.
    std::vector<TargetRecord>& TargetRecords();
    tsl::ordered_map<std::string, IRegisteredBot*> Bots() const;
    std::vector<IRegisteredPlayer*> LivingBotEntities() const { return Live(livingBots_); }
    const tsl::ordered_map<Identity, ColliderEntry>& Props() const { return props_; }

    void RaiseShootAtTarget(IDamageDealer* dealer, ITargetable* target) { ShootAtTarget.Raise(dealer, target); }
    void RaisePreShootAtTarget(IDamageDealer* dealer, ITargetable* target) { PreShootAtTarget.Raise(dealer, target); }
    void RaiseDamageableKilled(IDamageable* damageable) { DamageableKilled.Raise(damageable); }

private:
    // The relayed events' handlers, removed with the entry (or left behind by a source already gone).
    struct DealerRelay {
        Engine::Connection shot;
        Engine::Connection preShot;
    };
    using KillRelay = Engine::Connection;
    template <class T>
    using Handles = std::vector<Engine::RefTo<T>>;
    // The live pointers of a list, after dropping its dead entries.
    template <class T>
    static std::vector<T*> Live(Handles<T>& list) {
        std::erase_if(list, [](const Engine::RefTo<T>& r) { return !r; });
        std::vector<T*> out;
        out.reserve(list.size());
        for (const auto& r : list) out.push_back(r.Get());
        return out;
    }
    void Clear();
    void DropDealerRelay(const std::string& id);
    void DropKillRelay(IDamageable* damageable);

    std::map<std::string, DealerRelay> dealerRelays_;
    std::map<Identity, KillRelay> killRelays_;

    // Mutable: a read drops the dead entries.
    mutable tsl::ordered_map<std::string, Engine::RefTo<IRegisteredPlayer>> players_;
    uint64_t playersVersion_ = 0;
    mutable Handles<IRegisteredPlayer> playersList_;
    mutable Handles<IRegisteredPlayer> alivePlayers_;
    mutable Handles<ITargetable> targetables_;
    tsl::ordered_map<std::string, Engine::RefTo<IDamageDealer>> dealers_;
    std::map<std::string, Engine::RefTo<IDamageable>> byId_;
    std::map<Identity, ColliderEntry> byCollider_;
    std::map<Identity, NodeEntry> byNode_;
    mutable tsl::ordered_map<std::string, Engine::RefTo<IDamageable>> aimables_;
    // Each registered aimable as a target, by its identity.
    std::unordered_map<Identity, Engine::RefTo<ITargetable>> aimablesAsTargets_;
    mutable Handles<IRegisteredMob> mobs_;
    std::map<Identity, Engine::RefTo<IRegisteredMob>> mobsBySpawn_;
    mutable std::map<int32_t, Handles<IRegisteredMob>> mobsByZone_;
    std::vector<TargetRecord> records_;
    mutable tsl::ordered_map<std::string, Engine::RefTo<IRegisteredBot>> bots_;
    mutable Handles<IRegisteredPlayer> livingBots_;
    tsl::ordered_map<Identity, ColliderEntry> props_;
};

}  // namespace Quillory::Match
