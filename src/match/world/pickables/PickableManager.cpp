/*
 * Keeps the pickables of a match in step with the room plugin. ThrowPickable and RequestCollect
 * only send requests; the item appears or goes when the plugin's answer reaches OnEventFired,
 * which checks the sender and then calls SpawnPickable or OnCollectPickable. SpawnPickable fills
 * byId_ and byCollider_ and Forget empties them, while pending_ holds collections whose id is not
 * yet known, to be replayed as soon as that id spawns. The current manager is published in the
 * world's statics between Awake and OnDestroy.
 */
#include "match/world/pickables/PickableManager.h"

#include <algorithm>

#include "core/pools/PoolManager.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/room/SenderRules.h"
#include "match/world/pickables/PickableItem.h"
#include "matchbase/IRegisteredUnits.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"

namespace Quillory::Match {

using Realtime::RealtimeArgs;
using Realtime::RealtimeTarget;

namespace {
constexpr const char* kWho = "PickableManager";
constexpr const char* kNotRegistered =
    "Can't pickup not registered pickable. Must be spawned from server, or self via Master client on \"ThrowSelf\"";

constexpr std::pair<PickableType, const char*> kPoolNames[] = {
    {PickableType::Gem, "Gem"},
    {PickableType::GemTutor, "GemTutor"},
    {PickableType::DamagePack, "DamagePack"},
    {PickableType::HealthPack, "HealthPack"},
    {PickableType::HealthPackFromPlayer, "HealthPackFromPlayer"},
    {PickableType::AbilityCommon, "AbilityCommon"},
    {PickableType::AbilityRare, "AbilityRare"},
    {PickableType::AbilityLegendary, "AbilityLegendary"},
};
}  // namespace

PickableManager::PickableManager() { setupTarget = ViewIDSetUpTarget::PickableManager; }

PickableManager::Statics& PickableManager::S() { return Engine::World::Current().Statics<PickableManager>(); }

PickableManager* PickableManager::Instance() {
    auto* w = Engine::World::CurrentOrNull();
    return w ? Of(*w) : nullptr;
}

PickableManager* PickableManager::Of(Engine::World& world) { return world.Statics<PickableManager>().instance.Get(); }

void PickableManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PickableManager>("PickableManager")
        .Reference("parentForPickable", &PickableManager::parentForPickable)
        .Field("crystalPickupSound", &PickableManager::crystalPickupSound)
        .Field("hpPackPickupSound", &PickableManager::hpPackPickupSound);
}

void PickableManager::Awake() {
    ViewIDSetUpBehaviour::Awake();
    world()->Statics<PickableManager>().instance = this;
}

void PickableManager::OnDestroy() {
    auto& s = world()->Statics<PickableManager>();
    // The slot is cleared only if it still names this manager, so one that woke up later keeps its
    // place.
    if (s.instance == this) s.instance = nullptr;
}

// A type missing from the table yields its number as text after an error is logged, and
// SpawnPickable then asks the pool for that name.
std::string PickableManager::PoolName(PickableType type) {
    for (const auto& [t, name] : kPoolNames) {
        if (t == type) return name;
    }
    const std::string number = std::to_string(static_cast<int32_t>(type));
    Engine::Debug::LogError("[PickableManager] no pool record name for pickable type " + number);
    return number;
}

PickableItem* PickableManager::GetById(int32_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second.Get();
}

PickableItem* PickableManager::GetByCollider(const Engine::Collider* collider) const {
    // The null test comes first because a pair whose collider is gone also yields null and would
    // otherwise match a null argument.
    if (!collider) return nullptr;
    for (const auto& [c, item] : byCollider_) {
        if (c.Get() == collider) return item.Get();
    }
    return nullptr;
}

bool PickableManager::HasType(PickableType type) const {
    for (const auto& [id, ref] : byId_) {
        const PickableItem* item = ref.Get();
        if (item && item->IsSpawned() && item->pickableType == type) return true;
    }
    return false;
}

// ---- calls ----

void PickableManager::ThrowPickable(PickableType type, glm::vec3 position, glm::vec3 throwTarget) {
    if (!view) return;
    view->SendCall(Code(RealtimeRpcCode::ThrowPickableRPC), RealtimeTarget::Plugin,
                   {static_cast<int32_t>(type), position, throwTarget});
}

// A negative id counts as not registered and is refused with an error. Otherwise this only asks
// the plugin: the item stays registered until the confirmation arrives in OnEventFired.
void PickableManager::RequestCollect(PickableItem& item, const std::string& playerId) {
    if (item.Id() < 0) {
        Engine::Debug::LogError(kNotRegistered, this);
        return;
    }
    if (!view) return;
    view->SendCall(Code(RealtimeRpcCode::CollectPickableRPC), RealtimeTarget::Plugin, {item.Id(), playerId});
}

// Returns false only for codes that belong to other receivers; a call dropped for its sender,
// shape or values still returns true, because its code is one handled here.
bool PickableManager::OnEventFired(uint8_t code, const RealtimeArgs& args) {
    const auto c = static_cast<RealtimeRpcCode>(code);
    if (c != RealtimeRpcCode::CollectPickableRPC && c != RealtimeRpcCode::ThrowPickableRPC) return false;
    // Spawns and confirmed collections are the room plugin's to decide.
    if (!SenderRules::FromPlugin(Realtime::RealtimeClient::Of(*world()), args)) {
        SenderRules::LogDropped(kWho, code, args, "not from the room plugin");
        return true;
    }
    try {
        if (c == RealtimeRpcCode::CollectPickableRPC) {
            const int32_t id = args.Int32(0);
            const std::string& player = args.String(1);
            OnCollectPickable(id, player);
            return true;
        }
        if (args.Count() != 3 && args.Count() != 4) {
            // Nothing is spawned from a call of another shape.
            Engine::Debug::LogError("ThrowPickableRPC: wrong parameters", this);
            return true;
        }
        const int32_t id = args.Int32(0);
        const auto type = static_cast<PickableType>(args.Int32(1));
        const glm::vec3 position = args.FiniteVector3(2);
        // Four arguments carry a throw target; with three the target equals the position, so (1,
        // 0, 2) is both start and end.
        const glm::vec3 target = args.Count() == 4 ? args.FiniteVector3(3) : position;
        SpawnPickable(id, type, position, target);
    } catch (const Realtime::RealtimeValueError& e) {
        // The arguments are all read before the handler is called, so a value that cannot be read
        // leaves the manager unchanged.
        SenderRules::LogDropped(kWho, code, args, e.what());
    }
    return true;
}

void PickableManager::SpawnPickable(int32_t id, PickableType type, glm::vec3 position, glm::vec3 throwTarget) {
    // A repeated id is refused before the pool is asked, so the first item keeps the id and no
    // second one is taken out.
    if (byId_.contains(id)) {
        Engine::Debug::LogError("Pickable with ID " + std::to_string(id) + " already throwed!", this);
        return;
    }
    const std::string pool = PoolName(type);
    Core::PoolManager* pools = Core::PoolManager::Instance();
    PickableItem* item = pools ? pools->Get<PickableItem>(pool, parentForPickable.Get()) : nullptr;
    if (!item) {
        Engine::Debug::LogError("Can't get " + pool + " pickable from pool!", this);
        return;
    }
    item->Spawn(id, position, throwTarget);
    // Registration has to precede the replay below, because OnCollectPickable looks the id up in
    // byId_ and would put the collection back among the pending ones if it were missing.
    byId_[id] = item;
    if (Engine::Collider* trigger = item->pickupTrigger.Get(); trigger && !GetByCollider(trigger)) {
        byCollider_.emplace_back(trigger, item);
    }
    bool matched = false;
    // Walking backwards keeps the remaining indices valid after an erase, and the player id is
    // copied first because the erase destroys the entry it lives in.
    for (size_t i = pending_.size(); i-- > 0;) {
        if (pending_[i].id != id) continue;
        const std::string player = pending_[i].playerUserID;
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        matched = true;
        OnCollectPickable(id, player);
    }
    // An item collected on arrival has already been forgotten, so it is not announced as spawned.
    if (matched) return;
    PickableSpawned.Raise(item);
}

void PickableManager::AddPendingCollect(int32_t id, const std::string& playerId) {
    // The first confirmation for an id wins; a later one is ignored, even when it names another
    // player.
    for (const auto& p : pending_) {
        if (p.id == id) return;
    }
    // With 64 waiting, the 65th pushes out the front entry, so the queue never grows past the
    // limit.
    if (pending_.size() >= kMaxPendingCollects) {
        Engine::Debug::LogWarning("[PickableManager] too many collections wait for their pickable: the one for id " +
                                      std::to_string(pending_.front().id) + " is dropped",
                                  this);
        pending_.pop_front();
    }
    PendingCollect p;
    p.id = id;
    p.playerUserID = playerId;
    pending_.push_back(std::move(p));
}

void PickableManager::OnCollectPickable(int32_t id, const std::string& playerId) {
    auto it = byId_.find(id);
    if (it == byId_.end()) {
        AddPendingCollect(id, playerId);
        return;
    }
    PickableItem* item = it->second.Get();
    if (!item) {
        Forget(id);
        return;
    }
    InGameTargets* targets = InGameTargets::Of(*world());
    IRegisteredPlayer* registered = targets ? targets->GetPlayerById(playerId) : nullptr;
    auto* player = dynamic_cast<PlayerBaseEntity*>(registered);
    if (!player) {
        // A collector who is gone: the item still leaves the match, with nobody's effects.
        Engine::Debug::LogWarning("[PickableManager] pickable " + std::to_string(id) +
                                      " collected by an unknown player '" + playerId + "'",
                                  this);
        if (item->IsSpawned()) item->ReturnToPool();
        Forget(id);
        return;
    }
    // The steps below may run code that destroys the item, so keep is tested again after each of
    // them.
    Engine::Ref<PickableItem> keep(item);
    // A player controlled by this client gets no PlayPickUp here; the sound, Collect and the
    // events follow in both cases.
    if (!player->IsMine()) item->PlayPickUp(*player);
    if (keep) PlayPickupSound(item->pickableType, item->transform()->position());
    if (keep) item->Collect(*player);
    if (keep) {
        Picked.Raise(item, player);
        world()->Statics<PickableManager>().AnyPicked.Raise(item, player);
    }
    // Forgetting comes last, so handlers of the events can still find the item by its id.
    Forget(id);
}

void PickableManager::PlayPickupSound(PickableType type, glm::vec3 position) {
    const std::string* path = nullptr;
    switch (type) {
        case PickableType::Gem:
        case PickableType::GemTutor: path = &crystalPickupSound; break;
        case PickableType::HealthPack:
        case PickableType::HealthPackFromPlayer: path = &hpPackPickupSound; break;
        default: break;
    }
    if (path && !path->empty()) Audio::AudioSystem::Of(*world()).PlayOneShot(*path, position);
}

void PickableManager::Forget(int32_t id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    if (PickableItem* item = it->second.Get()) {
        Engine::Collider* trigger = item->pickupTrigger.Get();
        // The sweep also drops pairs whose collider is gone, whichever item they belonged to.
        byCollider_.erase(std::remove_if(byCollider_.begin(), byCollider_.end(),
                                         [&](const auto& e) { return !e.first || e.first.Get() == trigger; }),
                          byCollider_.end());
    }
    byId_.erase(it);
}

}  // namespace Quillory::Match
