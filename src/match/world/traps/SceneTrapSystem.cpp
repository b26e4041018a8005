/*
 * Keeps the table that links trap ids to scene traps and carries the traps' remote calls. Awake
 * creates the first group and publishes the instance, Start sorts the table into TrapsById and the
 * group, and StartTraps then starts or prepares the traps. The Send methods all use one call code
 * and one kind; OnEventFired tells the calls apart by their item count, checks them and passes
 * them to the matching On method. Those methods act on every living trap that shares the id.
 */
#include "match/world/traps/SceneTrapSystem.h"

#include <functional>

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/room/SenderRules.h"
#include "match/world/traps/ActivateTrapButton.h"
#include "match/world/traps/BaseActiveSceneTrap.h"
#include "match/world/traps/BaseAutoSceneTrap.h"
#include "match/world/traps/DoorActiveSceneTrap.h"
#include "match/world/traps/TurretActivationSceneTrap.h"
#include "matchbase/ClosedSceneDoors.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/RealtimeRpcCode.h"
#include "matchbase/StreamedPoseLimits.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeView.h"

namespace Quillory::Match {

namespace {
constexpr const char* kWho = "SceneTrapSystem";

// The text form of a received item (an activation's player id may come as any type).
std::string TextOf(const Realtime::RealtimeValue& v) {
    using Realtime::ValueType;
    // An Int32 of 42 gives "42" and a true Bool gives "True"; a type not listed gives the empty
    // text.
    switch (v.Type()) {
        case ValueType::String: return v.AsString();
        case ValueType::Bool: return v.AsBool() ? "True" : "False";
        case ValueType::Byte: return std::to_string(v.AsByte());
        case ValueType::Int16: return std::to_string(v.AsInt16());
        case ValueType::Int32: return std::to_string(v.AsInt32());
        case ValueType::Int64: return std::to_string(v.AsInt64());
        default: return std::string();
    }
}
}  // namespace

void SceneTrapSystem::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SceneTrapSystem>("SceneTrapSystem")
        .Reference("view", &SceneTrapSystem::view)
        .Setter("_trapInfoReferenceses", [](SceneTrapSystem& s, const Engine::Json& j) {
            if (!j.is_array()) return;
            for (const auto& e : j) {
                if (!e.is_object()) continue;
                // The row is added before its trap is known, and its index is kept for the
                // deferred reference. A pointer to the row would dangle once a later push_back
                // moved the table.
                const size_t index = s._trapInfoReferenceses.size();
                s._trapInfoReferenceses.push_back({nullptr, e.value("ID", std::string())});
                auto path = e.find("_trap");
                // A row without a usable path stays in the table with a null trap, which
                // RegisterTraps skips.
                if (path == e.end() || !path->is_string()) continue;
                Engine::Resources::Current().DeferReference(
                    &s, path->get<std::string>(),
                    [index](Engine::Component& owner, Engine::Object* target) {
                        auto& table = static_cast<SceneTrapSystem&>(owner)._trapInfoReferenceses;
                        // The table may have been cleared or rebuilt shorter before the reference
                        // resolves, hence the range test. A target of another type leaves the
                        // entry null.
                        if (index < table.size()) table[index]._trap = dynamic_cast<BaseSceneTrap*>(target);
                    },
                    Engine::ReferenceKind<BaseSceneTrap>());
            }
        });
}

SceneTrapSystem* SceneTrapSystem::Instance() {
    return Engine::World::Current().Statics<SceneTrapSystem>().instance.Get();
}

void SceneTrapSystem::Awake() {
    // An authored view is kept; the component on the same object is only the fallback.
    if (!view) view = GetComponent<Realtime::RealtimeView>();
    Engine::GameObject* holder = world()->CreateGameObject("trapsGroup-0");
    Groups.clear();
    Groups.push_back({holder, {}});
    world()->Statics<SceneTrapSystem>().instance = this;
}

void SceneTrapSystem::Start() {
    RegisterTraps();
}

void SceneTrapSystem::OnDestroy() {
    auto& s = world()->Statics<SceneTrapSystem>();
    // Cleared only if it still points here, so a system that has since taken over the slot keeps
    // it.
    if (s.instance.Get() == this) s.instance = nullptr;
}

std::vector<DoorActiveSceneTrap*> SceneTrapSystem::Doors() {
    std::vector<DoorActiveSceneTrap*> out;
    for (Engine::Component* c : ClosedSceneDoors::Doors()) {
        if (auto* d = dynamic_cast<DoorActiveSceneTrap*>(c)) out.push_back(d);
    }
    return out;
}

void SceneTrapSystem::SetDoorClosed(DoorActiveSceneTrap& door, bool closed) {
    ClosedSceneDoors::SetClosed(door, closed);
}

// Stops at the first entry with the id, even if its trap is gone. TrapsOf is the lookup for ids
// shared by several active traps.
BaseSceneTrap* SceneTrapSystem::GetTrap(const std::string& id) const {
    for (const auto& e : _trapInfoReferenceses) {
        if (e.ID == id) return e._trap.Get();
    }
    return nullptr;
}

std::string SceneTrapSystem::TrapIdOf(const BaseSceneTrap* trap) const {
    for (const auto& e : _trapInfoReferenceses) {
        // The null test matters: an entry whose trap is gone also yields null and would otherwise
        // match a null argument.
        if (trap && e._trap.Get() == trap) {
            Engine::Debug::Log("Success found trap.");
            return e.ID;
        }
    }
    return std::string();
}

// Leaves out traps that no longer exist. The result holds plain pointers, so a caller that may
// destroy traps during its walk must turn them into handles first, as OnActivation does.
std::vector<BaseActiveSceneTrap*> SceneTrapSystem::TrapsOf(const std::string& id) const {
    std::vector<BaseActiveSceneTrap*> out;
    auto it = TrapsById.find(id);
    if (it == TrapsById.end()) return out;
    for (const auto& r : it->second) {
        if (auto* t = r.Get()) out.push_back(t);
    }
    return out;
}

void SceneTrapSystem::SelectGroup(int32_t index) {
    // Stored even when it is out of range; StartTraps repeats the range test. With one group,
    // index 1 starts no automatic trap, while the active traps are still prepared.
    CurrentGroupIndex = index;
    if (index < 0 || static_cast<size_t>(index) >= Groups.size()) return;
    if (Engine::GameObject* h = Groups[static_cast<size_t>(index)].holder.Get()) h->SetActive(true);
}

void SceneTrapSystem::CollectTrapIds(Engine::World& world) {
    SceneTrapSystem* system = nullptr;
    // If the world holds several systems, the last one found receives the table.
    for (Engine::GameObject* root : world.RootObjects()) {
        for (auto* s : root->GetComponentsInChildren<SceneTrapSystem>(true)) system = s;
    }
    if (!system) return;
    system->_trapInfoReferenceses.clear();
    int32_t index = 0;
    for (Engine::GameObject* root : world.RootObjects()) {
        for (BaseSceneTrap* trap : root->GetComponentsInChildren<BaseSceneTrap>(true)) {
            // An id set by hand is kept, yet the counter still moves on. Three traps of which the
            // second is named "gate" become "trap-0", "gate" and "trap-2".
            if (trap->trapID.empty()) trap->trapID = "trap-" + std::to_string(index);
            ++index;
            system->_trapInfoReferenceses.push_back({trap, trap->trapID});
        }
    }
}

// Sorts the table by kind: active traps go under their id, where several may share one, and
// automatic traps go into the first group. A trap of neither kind only receives its id.
void SceneTrapSystem::RegisterTraps() {
    // Groups[0] is used right below, so a group must exist even if Awake has not made one.
    if (Groups.empty()) Groups.push_back({nullptr, {}});
    Groups[0].traps.clear();
    for (const auto& e : _trapInfoReferenceses) {
        BaseSceneTrap* trap = e._trap.Get();
        if (!trap) continue;
        // The table's id replaces the trap's own, so the id a trap sends is the one TrapsById is
        // keyed by.
        trap->trapID = e.ID;
        if (auto* active = dynamic_cast<BaseActiveSceneTrap*>(trap)) {
            TrapsById[e.ID].emplace_back(active);
        } else if (dynamic_cast<BaseAutoSceneTrap*>(trap)) {
            Groups[0].traps.emplace_back(trap);
        }
    }
}

// Automatic traps start only for the selected group, whereas every registered active trap is
// prepared whatever the group. Handles that have gone null are passed over.
void SceneTrapSystem::StartTraps() {
    if (CurrentGroupIndex >= 0 && static_cast<size_t>(CurrentGroupIndex) < Groups.size()) {
        // A copy: a trap's start may not change the list under the walk.
        const auto traps = Groups[static_cast<size_t>(CurrentGroupIndex)].traps;
        for (const auto& t : traps) {
            if (BaseSceneTrap* trap = t.Get()) trap->StartTrap();
        }
    }
    for (const auto& [id, list] : TrapsById) {
        for (const auto& t : list) {
            if (BaseActiveSceneTrap* trap = t.Get()) trap->PrepareTrap();
        }
    }
}

// Changes nothing locally: the call goes through the server, and arming happens in OnActivation
// when it arrives. An empty playerId asks for the trap to be switched off.
void SceneTrapSystem::SendActivation(const std::string& trapId, const std::string& playerId) {
    if (!view) return;
    view->SendCall(Code(RealtimeRpcCode::SynchColorRPC), Realtime::RealtimeTarget::AllViaServer,
                   {static_cast<int32_t>(SynchColorKind::Traps), trapId, playerId});
}

void SceneTrapSystem::SendDamageEffects(const std::string& trapId) {
    if (!view) return;
    // Two items, the kind included. The count is what marks this as a damage effect, so adding an
    // item here would make the receiver read it as an activation.
    view->SendCall(Code(RealtimeRpcCode::SynchColorRPC), Realtime::RealtimeTarget::All,
                   {static_cast<int32_t>(SynchColorKind::Traps), trapId});
}

// Receivers check the two points for range but fire from their own shoot point, so the points do
// not steer the shot.
void SceneTrapSystem::SendTurretShot(const std::string& trapId, glm::vec3 start, glm::vec3 end) {
    if (!view) return;
    view->SendCall(Code(RealtimeRpcCode::SynchColorRPC), Realtime::RealtimeTarget::AllViaServer,
                   {static_cast<int32_t>(SynchColorKind::Traps), trapId, start, end});
}

void SceneTrapSystem::OnActivation(const std::string& trapId, const std::string& playerId) {
    // A trap's arming may destroy it, or another trap of the id: the walk holds them by handle.
    std::vector<Engine::Ref<BaseActiveSceneTrap>> traps;
    for (BaseActiveSceneTrap* t : TrapsOf(trapId)) traps.emplace_back(t);
    if (traps.empty()) return;
    // Stays true only if every trap of the id has an activating player. With one armed and one
    // idle trap it is false, so the request goes on to both and each Activate decides for itself.
    // With all armed, only the empty id gets past the test below.
    bool allArmed = true;
    for (const auto& t : traps) allArmed = allArmed && t->ActivatingPlayer() != nullptr;
    // Already switched on by an earlier request: the first activation wins.
    if (allArmed && !playerId.empty()) return;
    auto* targets = InGameTargets::Of(*world());
    auto* entity = targets && !playerId.empty() ? dynamic_cast<PlayerBaseEntity*>(targets->GetPlayerById(playerId))
                                                : nullptr;
    if (entity) {
        const Engine::Ref<PlayerBaseEntity> armer(entity);
        for (const auto& ref : traps) {
            BaseActiveSceneTrap* t = ref.Get();
            // Tested again at each step, because an earlier Activate in this loop may have
            // destroyed this trap or the arming entity.
            if (!t || !armer) continue;
            // A trap that refuses the activation keeps its buttons as they are.
            if (!t->Activate(armer.Get())) continue;
            for (ActivateTrapButton* b : t->Buttons()) b->PlayPressedVisuals();
        }
        return;
    }
    // An id the registry does not know (a player who left, or the empty id) switches them off.
    for (const auto& ref : traps) {
        BaseActiveSceneTrap* t = ref.Get();
        if (!t) continue;
        t->Deactivate();
        for (ActivateTrapButton* b : t->Buttons()) b->PlayReleasedVisuals();
    }
}

void SceneTrapSystem::OnDamageEffects(const std::string& trapId) {
    for (auto* t : TrapsOf(trapId)) t->PlayDamageEffects();
}

void SceneTrapSystem::OnTurretShot(const std::string& trapId, const Realtime::RealtimeArgs& args) {
    // The points in the call never move the shot: each client fires from its own shoot point.
    for (auto* t : TrapsOf(trapId)) {
        auto* turret = dynamic_cast<TurretActivationSceneTrap*>(t);
        // A trap that is not a turret, or a turret nobody has armed, gives null here and is
        // skipped without a log entry.
        PlayerBaseEntity* armer = turret ? turret->ActivatingPlayer() : nullptr;
        if (!armer) continue;
        // The turret fires for whoever armed it: only that entity's client commands its shots.
        if (!SenderControls(*armer, args)) {
            SenderRules::LogDropped(kWho, Code(RealtimeRpcCode::SynchColorRPC), args, "turret shot for a turret the sender did not arm");
            continue;
        }
        Engine::Transform* point = turret->ShootPoint();
        if (!point) continue;
        // The end point lies ten lengths of the forward vector ahead: from (0, 1, 0) with forward
        // (0, 0, 1) the shot runs to (0, 1, 10).
        turret->Fire(point->position(), point->position() + point->forward() * 10.0f);
    }
}

// Looks up the entity by id and leaves the decision to the overload below. OnEventFired does not
// call it for an empty id.
bool SceneTrapSystem::SenderControls(const std::string& playerId, const Realtime::RealtimeArgs& args) const {
    auto* targets = InGameTargets::Of(*world());
    auto* entity = targets ? dynamic_cast<PlayerBaseEntity*>(targets->GetPlayerById(playerId)) : nullptr;
    // An id nobody holds is a deactivation on every client: nothing to control.
    if (!entity) return true;
    return SenderControls(*entity, args);
}

bool SceneTrapSystem::SenderControls(const PlayerBaseEntity& entity, const Realtime::RealtimeArgs& args) {
    // A player's own client; for a bot (a room object) the room owner's.
    auto* v = entity.GetComponent<Realtime::RealtimeView>();
    // An entity without a view has no owner to compare with, so the answer is false and the call
    // is dropped.
    return v && SenderRules::FromOwner(*v, args);
}

// Returns false only for another call code. A call with the right code gets true even if it is
// malformed, of another kind or dropped, so the result does not tell whether a trap reacted.
bool SceneTrapSystem::OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) {
    if (code != Code(RealtimeRpcCode::SynchColorRPC)) return false;
    // The type is tested before the value is read, and the items below follow the same order.
    if (!args.Is(0, Realtime::ValueType::Int32) || args.Int32(0) != static_cast<int32_t>(SynchColorKind::Traps))
        return true;
    // The counts 2, 3 and 4 select effects, activation and shot. A call with another count matches
    // no branch and does nothing.
    if (args.Count() == kDamageEffectsItems) {
        if (!args.Is(1, Realtime::ValueType::String)) return true;
        OnDamageEffects(args.String(1));
    } else if (args.Count() == kActivationItems) {
        if (!args.Is(1, Realtime::ValueType::String)) return true;
        // Turned into text before the control check, so the check and OnActivation work with the
        // same id.
        const std::string playerId = TextOf(args.At(2));
        // Anyone could arm traps in another player's name: only the client that controls the
        // named entity may.
        if (!playerId.empty() && !SenderControls(playerId, args)) {
            SenderRules::LogDropped(kWho, code, args, "activation for an entity the sender does not control");
            return true;
        }
        OnActivation(args.String(1), playerId);
    } else if (args.Count() == kTurretShotItems) {
        if (!args.Is(1, Realtime::ValueType::String) || !args.Is(2, Realtime::ValueType::Vector3) ||
            !args.Is(3, Realtime::ValueType::Vector3))
            return true;
        // Both points must be finite and in range although the shot ignores them; one bad point
        // drops the whole call.
        if (!StreamedPoseLimits::InRange(args.Vector3(2)) || !StreamedPoseLimits::InRange(args.Vector3(3))) {
            SenderRules::LogDropped(kWho, code, args, "turret shot points not finite or out of range");
            return true;
        }
        // The arguments are passed on because the sender is checked per turret there: turrets
        // sharing an id may have been armed by different entities.
        OnTurretShot(args.String(1), args);
    }
    return true;
}

}  // namespace Quillory::Match
