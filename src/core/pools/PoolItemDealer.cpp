/*
 * Connects the holder of a pooled record with the pool manager. A dealer without a name waits for
 * the preparation event; once named, Prepare asks the manager for instances or queues the dealer
 * until a manager starts. Taking an instance prepares the record first if needed. The waiting
 * lists hold plain pointers, so the destructor must remove the dealer from both.
 */
#include "core/pools/PoolItemDealer.h"

#include <algorithm>

#include "core/pools/IPooledEffect.h"
#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/particles/ParticleSystem.h"

namespace Core {

namespace {
void RemoveAll(Engine::Event<>& ev, PoolItemDealer* d) {
    // Each call removes one registration, so the loop runs until none is left.
    while (ev.Remove(d, &PoolItemDealer::Prepare)) {
    }
}
}  // namespace

PoolItemDealer::PoolItemDealer() {
    if (!needPrepare || !CoroutineRunner::Instance()) return;
    Engine::World* w = StaticsWorld();
    auto& ev = w->Statics<PoolManager>().PrepareRequested;
    RemoveAll(ev, this);
    if (!recordName.empty()) {
        Prepare();
    } else {
        // Filled in later (by a template or by code): the next preparation pass prepares it.
        ev.Add(this, &PoolItemDealer::Prepare).Detach();
    }
}

PoolItemDealer::PoolItemDealer(bool needPrepareFlag) : needPrepare(needPrepareFlag) {}

PoolItemDealer::~PoolItemDealer() {
    PoolManager::Statics* st = PoolManager::FindStatics(Engine::WorldTable::Find(world_));
    if (!st) return;
    RemoveAll(st->PrepareRequested, this);
    auto& pending = st->pendingDealers;
    // Without this, the manager's Start would follow a pointer to a destroyed dealer.
    pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
}

Engine::World* PoolItemDealer::StaticsWorld() {
    // Generation 0 means not bound yet. The first call with a current world fixes the dealer to
    // it, even if another becomes current later.
    if (world_.generation == 0) {
        if (Engine::World* w = Engine::World::CurrentOrNull()) world_ = w->Id();
    }
    return Engine::WorldTable::Find(world_);
}

// A count of 5 gives 2 + 1 = 3, 4 gives 2, and zero or less gives 0.
int32_t PoolItemDealer::PreparedCount(int32_t count) { return count <= 0 ? 0 : count / 2 + count % 2; }

void PoolItemDealer::Prepare() {
    if (recordName.empty()) return;
    Engine::World* w = StaticsWorld();
    if (!w) return;
    auto& st = w->Statics<PoolManager>();
    RemoveAll(st.PrepareRequested, this);
    if (prepared) return;
    // Asked here and not in the constructor, where a derived class's override would not be reached
    // yet.
    poolType = DealerPoolType();
    if (PoolManager* m = st.Instance.Get()) {
        m->PrepareRecord(poolType, poolRecordGroup, recordName, PreparedCount(countToPrepare), needPreactivateObject);
    } else if (std::find(st.pendingDealers.begin(), st.pendingDealers.end(), this) == st.pendingDealers.end()) {
        st.pendingDealers.push_back(this);
    }
    // Set for a queued dealer as well, because the manager's Start does its work later.
    prepared = true;
}

Engine::GameObject* PoolItemDealer::Take(Engine::Transform* parent) {
    if (!prepared) Prepare();
    PoolManager* m = PoolManager::Instance();
    if (!m) {
        Engine::Debug::LogError("[PoolManager] no pool manager to take '" + recordName + "' from");
        return nullptr;
    }
    return m->Take(poolRecordGroup, recordName, parent);
}

Engine::GameObject* PoolItemDealer::PlayEffect(Engine::Transform* parent, std::optional<glm::vec3> position,
                                               const std::vector<float>& parameters) {
    if (IsEmpty()) return nullptr;
    Engine::GameObject* go = Take(parent);
    if (!go) return nullptr;
    // Placed before it is switched on, so it does not start at its old position.
    if (position) go->transform()->SetPosition(*position);
    go->SetActive(true);
    // An in-game effect starts itself and schedules its own return; a bare one just plays.
    if (auto* effect = go->GetComponent<IPooledEffect>()) {
        // Takes precedence: the particle system of such an object is not played from here.
        effect->Init(*this, parameters);
    } else if (auto* particles = go->GetComponent<Particles::ParticleSystem>()) {
        particles->Play();
    }
    return go;
}

void PoolItemDealer::Return(Engine::GameObject* instance) {
    if (PoolManager* m = PoolManager::Instance()) m->ReturnToPool(poolType, recordName, instance);
}

// Absent keys keep their present values. The prepared flag is not touched, so a name read after
// Prepare is not prepared again.
void from_json(const Engine::Json& j, PoolItemDealer& d) {
    if (auto it = j.find("needPrepare"); it != j.end()) d.needPrepare = it->get<bool>();
    if (auto it = j.find("needPreactivateObject"); it != j.end()) d.needPreactivateObject = it->get<bool>();
    // Lasts only until Prepare, which sets the dealer's own type.
    if (auto it = j.find("poolType"); it != j.end()) d.poolType = it->get<PoolType>();
    if (auto it = j.find("poolRecordGroup"); it != j.end()) d.poolRecordGroup = it->get<PoolRecordGroup>();
    if (auto it = j.find("recordName"); it != j.end()) d.recordName = it->get<std::string>();
    if (auto it = j.find("countToPrepare"); it != j.end()) d.countToPrepare = it->get<int32_t>();
}

}  // namespace Core
