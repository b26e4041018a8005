/*
 * Keeps one world's registry of players, bots, mobs, props, dealers and damageables, and answers
 * lookups by id, collider, node, spawn point or zone. Units enter through the Register calls and
 * leave through the matching Unregister calls. Entries are handles that read as null once their
 * object is gone, so a lookup can return null for a key that is still listed. Several tables hold
 * the same unit under different keys and have to change together. Registering a dealer or an
 * aimable damageable can also subscribe to its events, which the registry relays for as long as it
 * keeps the connection.
 */
#include "matchbase/InGameTargets.h"

#include <algorithm>
#include <type_traits>

#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/IRegisteredUnits.h"
#include "matchbase/ITargetEventSources.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

namespace Quillory::Match {

namespace {
// Removes the entries that point at x (by identity, live or not).
template <class T>
void Erase(std::vector<Engine::RefTo<T>>& v, const T* x) {
    std::erase_if(v, [x](const Engine::RefTo<T>& r) { return r.Identity() == x; });
}

// Drops the dead entries of a keyed list.
template <class Map>
void Prune(Map& map) {
    for (auto it = map.begin(); it != map.end();) {
        if (it->second) {
            ++it;
        } else {
            // Erasing invalidates the iterator, so the loop goes on from the returned one and
            // advances by itself only past kept entries.
            it = map.erase(it);
        }
    }
}

// Prunes the table itself, then copies it into a map of raw pointers. Even the const getters built
// on it, such as Players(), can therefore shrink their table. The copy does not follow later
// changes, so a caller may register or unregister units while walking it.
template <class Map>
auto LiveMap(Map& map) {
    Prune(map);
    using T = std::remove_pointer_t<decltype(map.begin()->second.Get())>;
    tsl::ordered_map<std::string, T*> out;
    for (const auto& [key, ref] : map) out.emplace(key, ref.Get());
    return out;
}
}  // namespace

InGameTargets* InGameTargets::Instance() { return Of(Engine::World::Current()); }
// Null until a registry has awakened in that world and again once the current one is destroyed, so
// callers have to check.
InGameTargets* InGameTargets::Of(Engine::World& world) {
    return world.Statics<InGameTargets>().instance.Get();
}

void InGameTargets::Awake() {
    world()->Statics<InGameTargets>().instance = this;
}

void InGameTargets::OnDestroy() {
    auto& s = world()->Statics<InGameTargets>();
    // A later registry may have taken the slot in its own Awake. Only the current holder empties
    // it, so destroying an older one leaves the newer reachable.
    if (s.instance == this) {
        s.instance = nullptr;
    }
    Clear();
}

void InGameTargets::Clear() {
    // The relays go first, so no dealer or damageable event is passed on while the tables are
    // being emptied.
    dealerRelays_.clear();
    killRelays_.clear();
    props_.clear();
    targetables_.clear();
    byCollider_.clear();
    byNode_.clear();
    byId_.clear();
    players_.clear();
    // Counts up instead of returning to zero, so a reader that remembers an earlier number sees
    // that the players changed.
    ++playersVersion_;
    playersList_.clear();
    dealers_.clear();
    aimables_.clear();
    aimablesAsTargets_.clear();
    mobsBySpawn_.clear();
    mobsByZone_.clear();
    mobs_.clear();
    bots_.clear();
    records_.clear();
    livingBots_.clear();
    alivePlayers_.clear();
}

// The id table holds one entity per id, the latest, while the two lists append without a check. An
// entity registered twice is listed twice, and UnregisterPlayer removes both copies.
void InGameTargets::RegisterPlayer(IRegisteredPlayer& entity) {
    ++playersVersion_;
    alivePlayers_.emplace_back(&entity);
    players_[entity.PlayerId()] = &entity;
    playersList_.emplace_back(&entity);
}

void InGameTargets::UnregisterPlayer(IRegisteredPlayer& entity) {
    ++playersVersion_;
    auto it = players_.find(entity.PlayerId());
    // If A and then B register as "p1", the entry belongs to B; A leaving later must not remove
    // it.
    if (it != players_.end() && it->second.Identity() == &entity) players_.erase(it);
    Erase(playersList_, &entity);
    Erase(alivePlayers_, &entity);
}

// The entity stays in the id table and the full player list, so GetPlayerById still finds it, and
// playersVersion_ does not move.
void InGameTargets::RemoveFromAlivePlayers(IRegisteredPlayer& entity) { Erase(alivePlayers_, &entity); }

void InGameTargets::AddTargetable(ITargetable& targetable) {
    targetables_.emplace_back(&targetable);
    records_.push_back(TargetRecord{&targetable, 0.0f});
}

void InGameTargets::RemoveTargetable(ITargetable& targetable) {
    auto it = std::find_if(targetables_.begin(), targetables_.end(),
                           [&](const auto& r) { return r.Identity() == &targetable; });
    if (it == targetables_.end()) return;
    targetables_.erase(it);
    auto rec = std::find_if(records_.begin(), records_.end(),
                            [&](const TargetRecord& r) { return r.target.Identity() == &targetable; });
    // The record can be missing already, because TargetRecords() drops records whose target is
    // gone without touching targetables_.
    if (rec != records_.end()) records_.erase(rec);
}

// Moves the named targetables to the front in the given order and leaves the others behind them in
// their old order. With A, B, C listed and the order C, X, A, the result is C, A, B: X is not
// listed and is skipped. Each match is taken out of targetables_, so a repeated name counts once.
// records_ keeps its own order.
void InGameTargets::KeepDamageablesOrder(const std::vector<ITargetable*>& order) {
    Handles<ITargetable> sorted;
    sorted.reserve(targetables_.size());
    for (ITargetable* t : order) {
        auto it = std::find_if(targetables_.begin(), targetables_.end(), [t](const auto& r) { return r.Get() == t; });
        // The null test matters because a dead handle also reads as null and would match a null in
        // the order.
        if (t && it != targetables_.end()) {
            sorted.push_back(*it);
            targetables_.erase(it);
        }
    }
    for (auto& rest : targetables_) sorted.push_back(rest);
    targetables_ = std::move(sorted);
}

// Hands out the list itself, so changes to a record persist; adding or removing a targetable can
// invalidate references into it.
std::vector<InGameTargets::TargetRecord>& InGameTargets::TargetRecords() {
    std::erase_if(records_, [](const TargetRecord& r) { return !r.target; });
    return records_;
}

void InGameTargets::RegisterDealer(IDamageDealer& dealer) {
    const std::string id = dealer.idDealer();
    // Only a live dealer holds its id; an entry whose dealer is gone is taken over by the new one.
    if (auto it = dealers_.find(id); it != dealers_.end() && it->second) return;  // the first dealer under an id stays
    dealers_[id] = &dealer;
    // A dealer without shot events is still listed, just without a relay. Both connections share
    // one entry, so dropping it ends them together.
    if (auto* src = dynamic_cast<IShootAtTargetSource*>(&dealer)) {
        dealerRelays_[id] = DealerRelay{src->OnShootAtTarget().Add(this, &InGameTargets::RaiseShootAtTarget),
                                        src->OnPreShootAtTarget().Add(this, &InGameTargets::RaisePreShootAtTarget)};
    }
}

void InGameTargets::UnregisterDealer(const std::string& dealerId) {
    if (!dealers_.count(dealerId)) return;
    DropDealerRelay(dealerId);
    dealers_.erase(dealerId);
}

void InGameTargets::DropDealerRelay(const std::string& id) {
    dealerRelays_.erase(id);
}

// Three keys lead to the same damageable: the collider, the damageable's id and the collider's
// transform. Registering again under a key overwrites its entry.
void InGameTargets::RegisterDamageable(Collider& collider, IDamageable& damageable) {
    byCollider_[&collider] = ColliderEntry{&collider, &damageable};
    byId_[damageable.DamagableId()] = &damageable;
    byNode_[collider.transform()] = NodeEntry{collider.transform(), &damageable};
}

void InGameTargets::UnregisterDamageable(Collider& collider) {
    auto it = byCollider_.find(&collider);
    if (it == byCollider_.end()) return;
    // A damageable already gone has no id to ask for: its id entry is one that reads as dead.
    if (IDamageable* damageable = it->second.damageable.Get()) {
        auto idIt = byId_.find(damageable->DamagableId());
        // Another damageable may have taken the id since; its entry has to stay.
        if (idIt != byId_.end() && idIt->second.Identity() == damageable) byId_.erase(idIt);
    } else {
        const IDamageable* gone = it->second.damageable.Identity();
        std::erase_if(byId_, [gone](const auto& e) { return e.second.Identity() == gone; });
    }
    byCollider_.erase(it);
    byNode_.erase(collider.transform());
}

void InGameTargets::RegisterTargetable(IDamageable& damageable) {
    aimables_[damageable.DamagableId()] = &damageable;
    // The cast result is stored even when null, which records that this damageable is no target
    // and spares later lookups the cast.
    aimablesAsTargets_[&damageable] = dynamic_cast<ITargetable*>(&damageable);
    // Repeated registration must not leave two connections, or each kill would be relayed twice.
    DropKillRelay(&damageable);
    if (auto* src = dynamic_cast<IKilledDamagableSource*>(&damageable)) {
        killRelays_[&damageable] = src->OnKilledDamagable().Add(this, &InGameTargets::RaiseDamageableKilled);
    }
}

void InGameTargets::UnregisterTargetable(IDamageable& damageable) {
    auto it = aimables_.find(damageable.DamagableId());
    if (it != aimables_.end() && it->second.Identity() == &damageable) aimables_.erase(it);
    aimablesAsTargets_.erase(&damageable);
    DropKillRelay(&damageable);
}

void InGameTargets::DropKillRelay(IDamageable* damageable) {
    killRelays_.erase(damageable);
}

// The spawn point is optional: a mob without one is listed among all mobs and in its zone, but
// cannot be found by spawn point.
void InGameTargets::RegisterMob(IRegisteredMob& mob, SpawnPoint spawnPoint, int32_t zoneConnection) {
    mobs_.emplace_back(&mob);
    if (spawnPoint) mobsBySpawn_[spawnPoint] = &mob;
    mobsByZone_[zoneConnection].emplace_back(&mob);
}

void InGameTargets::UnregisterMob(IRegisteredMob& mob, SpawnPoint spawnPoint, int32_t zoneConnection) {
    Erase(mobs_, &mob);
    if (spawnPoint) mobsBySpawn_[spawnPoint] = nullptr;  // the key stays
    auto it = mobsByZone_.find(zoneConnection);
    if (it != mobsByZone_.end()) Erase(it->second, &mob);
}

void InGameTargets::RegisterBot(const std::string& botId, IRegisteredBot& controller) {
    // While a live controller holds the id, a second one is ignored and its entity does not join
    // livingBots_.
    if (auto it = bots_.find(botId); it != bots_.end() && it->second) return;
    bots_[botId] = &controller;
    // A controller that has no entity at this moment is found by id but is not counted among the
    // living bots.
    if (IRegisteredPlayer* e = controller.Entity()) livingBots_.emplace_back(e);
}

void InGameTargets::RemoveLivingBot(IRegisteredPlayer& entity) { Erase(livingBots_, &entity); }
// Leaves livingBots_ alone; the entity leaves that list through RemoveLivingBot, so the two calls
// are separate steps.
void InGameTargets::UnregisterBot(const std::string& botId) { bots_.erase(botId); }

void InGameTargets::RegisterProp(Collider& collider, IDamageable& prop) {
    // emplace does not overwrite: a collider already listed keeps its first prop until
    // UnregisterProp, unlike the assignments in RegisterDamageable.
    props_.emplace(&collider, ColliderEntry{&collider, &prop});
}
void InGameTargets::UnregisterProp(Collider& collider) { props_.erase(&collider); }

IRegisteredPlayer* InGameTargets::GetPlayerById(const std::string& id) const {
    auto it = players_.find(id);
    return it == players_.end() ? nullptr : it->second.Get();
}

InGameTargets::IDamageDealer* InGameTargets::GetDealerById(const std::string& id) const {
    if (id.empty()) return nullptr;
    auto it = dealers_.find(id);
    return it == dealers_.end() ? nullptr : it->second.Get();
}

InGameTargets::IDamageable* InGameTargets::GetDamageableByCollider(const Collider* collider) const {
    if (!collider) return nullptr;
    auto it = byCollider_.find(collider);
    // The key is a bare address, so the entry also holds a handle to the collider. Once that
    // collider is gone the answer is null, even if the damageable still lives.
    return it == byCollider_.end() || !it->second.object ? nullptr : it->second.damageable.Get();
}

InGameTargets::IDamageable* InGameTargets::GetDamageableByNode(const Engine::Transform* node) const {
    if (!node) return nullptr;
    auto it = byNode_.find(node);
    return it == byNode_.end() || !it->second.object ? nullptr : it->second.damageable.Get();
}

InGameTargets::IDamageable* InGameTargets::GetDamageableById(const std::string& id) const {
    if (id.empty()) return nullptr;
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second.Get();
}

InGameTargets::IDamageable* InGameTargets::GetTargetableById(const std::string& id) const {
    auto it = aimables_.find(id);
    return it == aimables_.end() ? nullptr : it->second.Get();
}

// Every state packet names its player's target: the cast across the interfaces is kept.
ITargetable* InGameTargets::GetTargetableAsTargetById(const std::string& id) const {
    IDamageable* d = GetTargetableById(id);
    if (!d) return nullptr;
    auto it = aimablesAsTargets_.find(d);
    // A stored null is returned as it is; the cast runs only when the damageable has no entry at
    // all.
    return it != aimablesAsTargets_.end() ? it->second.Get() : dynamic_cast<ITargetable*>(d);
}

IRegisteredMob* InGameTargets::GetMobBySpawnPoint(SpawnPoint spawnPoint) const {
    auto it = mobsBySpawn_.find(spawnPoint);
    return it == mobsBySpawn_.end() ? nullptr : it->second.Get();
}

std::vector<IRegisteredMob*> InGameTargets::GetMobsByZoneConnection(int32_t number) const {
    auto it = mobsByZone_.find(number);
    return it == mobsByZone_.end() ? std::vector<IRegisteredMob*>{} : Live(it->second);
}

IRegisteredBot* InGameTargets::GetBotById(const std::string& id) const {
    auto it = bots_.find(id);
    return it == bots_.end() ? nullptr : it->second.Get();
}

tsl::ordered_map<std::string, IRegisteredPlayer*> InGameTargets::Players() const { return LiveMap(players_); }
tsl::ordered_map<std::string, InGameTargets::IDamageable*> InGameTargets::TargetablesById() const {
    return LiveMap(aimables_);
}
tsl::ordered_map<std::string, IRegisteredBot*> InGameTargets::Bots() const { return LiveMap(bots_); }

// Unlike the getters built on LiveMap, this keeps entries without a mob: a spawn point whose mob
// was unregistered or is gone maps to null, so callers must test each value.
std::map<InGameTargets::Identity, IRegisteredMob*> InGameTargets::MobsBySpawnPoint() const {
    std::map<Identity, IRegisteredMob*> out;
    for (const auto& [key, mob] : mobsBySpawn_) out.emplace(key, mob.Get());
    return out;
}

// The result runs players, then mobs, then props, and units without a damageable are skipped.
// Nothing is merged, so a damageable reached through two groups appears twice.
std::vector<InGameTargets::IDamageable*> InGameTargets::EnumerateDamageables(bool needPlayers, bool needMobs,
                                                                            bool needProps) const {
    std::vector<IDamageable*> out;
    if (needPlayers) {
        for (const auto& [id, p] : Players()) {
            if (IDamageable* d = p->Damageable()) out.push_back(d);
        }
    }
    if (needMobs) {
        for (IRegisteredMob* m : Mobs()) {
            if (IDamageable* d = m->Damageable()) out.push_back(d);
        }
    }
    if (needProps) {
        for (const auto& [key, entry] : props_) {
            // A prop counts only while both its collider and its damageable are alive; props_ is
            // not pruned here.
            if (IDamageable* d = entry.object ? entry.damageable.Get() : nullptr) out.push_back(d);
        }
    }
    return out;
}

void InGameTargets::Register(Engine::ComponentRegistry& registry) {
    registry.Register<InGameTargets>("InGameTargets");
}

}  // namespace Quillory::Match
