#include "matchbase/InGameTargets.h"

#include <algorithm>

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
template <class T>
void Erase(std::vector<T>& v, const T& x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
}  // namespace

InGameTargets* InGameTargets::Instance() { return Of(Engine::World::Current()); }
InGameTargets* InGameTargets::Of(Engine::World& world) {
    return world.Statics<InGameTargets>().instance.Get();
}

void InGameTargets::Awake() {
    world()->Statics<InGameTargets>().instance = this;
}

void InGameTargets::OnDestroy() {
    auto& s = world()->Statics<InGameTargets>();
    if (s.instance == this) {
        s.instance = nullptr;
    }
    Clear();
}

void InGameTargets::Clear() {
    while (!dealerRelays_.empty()) DropDealerRelay(dealerRelays_.begin()->first);
    while (!killRelays_.empty()) DropKillRelay(killRelays_.begin()->first);
    props_.clear();
    targetables_.clear();
    byCollider_.clear();
    byNode_.clear();
    byId_.clear();
    players_.clear();
    playersList_.clear();
    dealers_.clear();
    aimables_.clear();
    mobsBySpawn_.clear();
    mobsByZone_.clear();
    mobs_.clear();
    bots_.clear();
    records_.clear();
    livingBots_.clear();
    alivePlayers_.clear();
}

void InGameTargets::RegisterPlayer(IRegisteredPlayer& entity) {
    alivePlayers_.push_back(&entity);
    players_[entity.PlayerId()] = &entity;
    playersList_.push_back(&entity);
}

void InGameTargets::UnregisterPlayer(IRegisteredPlayer& entity) {
    auto it = players_.find(entity.PlayerId());
    if (it != players_.end() && it->second == &entity) players_.erase(it);
    Erase(playersList_, &entity);
    Erase(alivePlayers_, &entity);
}

void InGameTargets::RemoveFromAlivePlayers(IRegisteredPlayer& entity) { Erase(alivePlayers_, &entity); }

void InGameTargets::AddTargetable(ITargetable& targetable) {
    targetables_.push_back(&targetable);
    records_.push_back(TargetRecord{&targetable, 0.0f});
}

void InGameTargets::RemoveTargetable(ITargetable& targetable) {
    auto it = std::find(targetables_.begin(), targetables_.end(), &targetable);
    if (it == targetables_.end()) return;
    targetables_.erase(it);
    auto rec = std::find_if(records_.begin(), records_.end(), [&](const TargetRecord& r) { return r.target == &targetable; });
    if (rec != records_.end()) records_.erase(rec);
}

void InGameTargets::RegisterDealer(IDamageDealer& dealer) {
    const std::string id = dealer.idDealer();
    if (dealers_.count(id)) return;  // the first dealer under an id stays
    dealers_[id] = &dealer;
    if (auto* src = dynamic_cast<IShootAtTargetSource*>(&dealer)) {
        DealerRelay relay{src, src->OnShootAtTarget().Add(this, &InGameTargets::RaiseShootAtTarget),
                          src->OnPreShootAtTarget().Add(this, &InGameTargets::RaisePreShootAtTarget)};
        dealerRelays_[id] = relay;
    }
}

void InGameTargets::UnregisterDealer(const std::string& dealerId) {
    if (!dealers_.count(dealerId)) return;
    DropDealerRelay(dealerId);
    dealers_.erase(dealerId);
}

void InGameTargets::DropDealerRelay(const std::string& id) {
    auto it = dealerRelays_.find(id);
    if (it == dealerRelays_.end()) return;
    it->second.source->OnShootAtTarget().Remove(it->second.shot);
    it->second.source->OnPreShootAtTarget().Remove(it->second.preShot);
    dealerRelays_.erase(it);
}

void InGameTargets::RegisterDamageable(Collider& collider, IDamageable& damageable) {
    byCollider_[&collider] = ColliderEntry{&collider, &damageable};
    byId_[damageable.DamagableId()] = &damageable;
    byNode_[collider.transform()] = NodeEntry{collider.transform(), &damageable};
}

void InGameTargets::UnregisterDamageable(Collider& collider) {
    auto it = byCollider_.find(&collider);
    if (it == byCollider_.end()) return;
    IDamageable* damageable = it->second.damageable;
    auto idIt = byId_.find(damageable->DamagableId());
    if (idIt != byId_.end() && idIt->second == damageable) byId_.erase(idIt);
    byCollider_.erase(it);
    byNode_.erase(collider.transform());
}

void InGameTargets::RegisterTargetable(IDamageable& damageable) {
    aimables_[damageable.DamagableId()] = &damageable;
    DropKillRelay(&damageable);
    if (auto* src = dynamic_cast<IKilledDamagableSource*>(&damageable)) {
        killRelays_[&damageable] = KillRelay{src, src->OnKilledDamagable().Add(this, &InGameTargets::RaiseDamageableKilled)};
    }
}

void InGameTargets::UnregisterTargetable(IDamageable& damageable) {
    auto it = aimables_.find(damageable.DamagableId());
    if (it != aimables_.end() && it->second == &damageable) aimables_.erase(it);
    DropKillRelay(&damageable);
}

void InGameTargets::DropKillRelay(IDamageable* damageable) {
    auto it = killRelays_.find(damageable);
    if (it == killRelays_.end()) return;
    it->second.source->OnKilledDamagable().Remove(it->second.token);
    killRelays_.erase(it);
}

void InGameTargets::RegisterMob(IRegisteredMob& mob, SpawnPoint spawnPoint, int32_t zoneConnection) {
    mobs_.push_back(&mob);
    if (spawnPoint) mobsBySpawn_[spawnPoint] = &mob;
    mobsByZone_[zoneConnection].push_back(&mob);
}

void InGameTargets::UnregisterMob(IRegisteredMob& mob, SpawnPoint spawnPoint, int32_t zoneConnection) {
    Erase(mobs_, &mob);
    if (spawnPoint) mobsBySpawn_[spawnPoint] = nullptr;  // the key stays
    auto it = mobsByZone_.find(zoneConnection);
    if (it != mobsByZone_.end()) Erase(it->second, &mob);
}

void InGameTargets::RegisterBot(const std::string& botId, IRegisteredBot& controller) {
    if (bots_.count(botId)) return;
    bots_[botId] = &controller;
    if (IRegisteredPlayer* e = controller.Entity()) livingBots_.push_back(e);
}

void InGameTargets::RemoveLivingBot(IRegisteredPlayer& entity) { Erase(livingBots_, &entity); }
void InGameTargets::UnregisterBot(const std::string& botId) { bots_.erase(botId); }

void InGameTargets::RegisterProp(Collider& collider, IDamageable& prop) {
    props_.emplace(&collider, ColliderEntry{&collider, &prop});
}
void InGameTargets::UnregisterProp(Collider& collider) { props_.erase(&collider); }

IRegisteredPlayer* InGameTargets::GetPlayerById(const std::string& id) const {
    auto it = players_.find(id);
    return it == players_.end() ? nullptr : it->second;
}

InGameTargets::IDamageDealer* InGameTargets::GetDealerById(const std::string& id) const {
    if (id.empty()) return nullptr;
    auto it = dealers_.find(id);
    return it == dealers_.end() ? nullptr : it->second;
}

InGameTargets::IDamageable* InGameTargets::GetDamageableByCollider(const Collider* collider) const {
    if (!collider) return nullptr;
    auto it = byCollider_.find(collider);
    return it == byCollider_.end() || !it->second.object ? nullptr : it->second.damageable;
}

InGameTargets::IDamageable* InGameTargets::GetDamageableByNode(const Engine::Transform* node) const {
    if (!node) return nullptr;
    auto it = byNode_.find(node);
    return it == byNode_.end() || !it->second.object ? nullptr : it->second.damageable;
}

InGameTargets::IDamageable* InGameTargets::GetDamageableById(const std::string& id) const {
    if (id.empty()) return nullptr;
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

InGameTargets::IDamageable* InGameTargets::GetTargetableById(const std::string& id) const {
    auto it = aimables_.find(id);
    return it == aimables_.end() ? nullptr : it->second;
}

IRegisteredMob* InGameTargets::GetMobBySpawnPoint(SpawnPoint spawnPoint) const {
    auto it = mobsBySpawn_.find(spawnPoint);
    return it == mobsBySpawn_.end() ? nullptr : it->second;
}

std::vector<IRegisteredMob*> InGameTargets::GetMobsByZoneConnection(int32_t number) const {
    auto it = mobsByZone_.find(number);
    return it == mobsByZone_.end() ? std::vector<IRegisteredMob*>{} : it->second;
}

IRegisteredBot* InGameTargets::GetBotById(const std::string& id) const {
    auto it = bots_.find(id);
    return it == bots_.end() ? nullptr : it->second;
}

std::vector<InGameTargets::IDamageable*> InGameTargets::EnumerateDamageables(bool needPlayers, bool needMobs,
                                                                            bool needProps) const {
    std::vector<IDamageable*> out;
    if (needPlayers) {
        for (const auto& [id, p] : players_) {
            if (IDamageable* d = p->Damageable()) out.push_back(d);
        }
    }
    if (needMobs) {
        for (IRegisteredMob* m : mobs_) {
            if (IDamageable* d = m->Damageable()) out.push_back(d);
        }
    }
    if (needProps) {
        for (const auto& [key, entry] : props_) {
            if (entry.object) out.push_back(entry.damageable);
        }
    }
    return out;
}

void InGameTargets::Register(Engine::ComponentRegistry& registry) {
    registry.Register<InGameTargets>("InGameTargets");
}

}  // namespace Quillory::Match
