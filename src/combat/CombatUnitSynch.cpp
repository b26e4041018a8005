/*
 * Carries a unit's executions, damage and entity stream over its realtime view. SendExecution and
 * SendDamage pack arguments into calls to the other clients; there OnEventFired checks the shape
 * and passes them to ReceiveExecution or ApplyRemoteDamage. Continuous state takes a second path:
 * OnSerializeView writes BuildStream's lists on the owner and feeds them to ReadStream elsewhere,
 * while Update steps the stream synchs on clients that do not own the view. Both paths find their
 * entity by id in entitiesById, so an entity has to be registered under the same id on both sides.
 */
#include "combat/CombatUnitSynch.h"

#include <cmath>
#include <exception>

#include "combat/CombatDamageableEntity.h"
#include "combat/CombatEntity.h"
#include "combat/CombatEntityStreamSynch.h"
#include "combat/CombatExecution.h"
#include "combat/CombatExecutionWatch.h"
#include "combat/CombatFeatureLog.h"
#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/UpdateIdle.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeArgs.h"
#include "platform/realtime/RealtimeView.h"

namespace CombatConstructionSystem {

using Realtime::RealtimeList;
using Realtime::RealtimeValue;
using Realtime::ValueType;

void CombatUnitSynch::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatUnitSynch>(registry, "CombatUnitSynch").Ref("combatUnit", &CombatUnitSynch::combatUnit);
}

// Asked every frame and for every stream and call: a live handle is resolved once.
Realtime::RealtimeView* CombatUnitSynch::View() {
    if (Realtime::RealtimeView* v = view.Get()) return v;
    // Reached when the handle is unset or dead, so a view added later is still found; until then
    // every call searches again and returns null.
    view = GetComponent<Realtime::RealtimeView>();
    return view.Get();
}

// Sends {entityId, synchId, args...}, the layout ReceiveExecution takes apart: entity 4, execution
// 12 and one argument 2.5 travel as {4, 12, 2.5}. The execution must not be null.
void CombatUnitSynch::SendExecution(CombatExecution* execution, const RealtimeList& args) {
    CombatEntity* entity = execution->GetCombatEntity();
    int32_t entityId = entity ? entity->EntityId() : -1;
    if (entityId == -1) {
        // An id of -1 is normal for an execution that sits directly on the unit, so it is logged
        // only when an entity lacks its id or when there is neither entity nor unit. The call is
        // sent in every case.
        if (entity) {
            CombatFeatureLog::Logger().LogError(Engine::Format("ID Entitiy = {0} on {1}", -1, entity->gameObject()->name()));
        } else if (!execution->GetCombatUnit()) {
            CombatFeatureLog::Logger().LogError(
                Engine::Format("ID Entitiy = {0} execution.CombatEntity and execution.CombatUnit is null", -1));
        }
    }
    int32_t synchId = execution->SynchId();
    if (synchId == -1) Engine::Debug::LogError(Engine::Format("Id synch = {0} on {1}", -1, execution->gameObject()->name()));
    RealtimeList list;
    // Two extra places for the ids put in front of the arguments.
    list.reserve(args.size() + 2);
    list.emplace_back(entityId);
    list.emplace_back(synchId);
    list.insert(list.end(), args.begin(), args.end());
    if (auto* v = View()) v->SendCall(CombatExecutionSynchRPC, Realtime::RealtimeTarget::Others, std::move(list));
}

void CombatUnitSynch::SendDamage(CombatDamageableEntity* entity, float amount) {
    if (!entity) return;
    if (auto* v = View()) {
        // The order and types, an int32 id and then a float amount, are what OnEventFired tests
        // before it reads them.
        v->SendCall(CombatSynchDamageRPC, Realtime::RealtimeTarget::Others, {entity->EntityId(), amount});
    }
}

// Registering an id that is already taken replaces the entity held under it.
void CombatUnitSynch::RegisterEntity(CombatEntity* entity, int32_t entityId) {
    entitiesById[entityId] = entity;
    // Update idles itself while the map is empty, so without this wake-up a newly registered
    // entity would not be stepped.
    Engine::SetUpdateIdle(*this, false);
}

void CombatUnitSynch::UnregisterEntity(int32_t entityId) {
    auto it = entitiesById.find(entityId);
    if (it == entitiesById.end()) return;
    // The handle is copied out first because erase invalidates the iterator. The synchs are reset
    // after the removal, so FindEntity no longer returns the entity while they clear their state.
    Engine::Ref<CombatEntity> entity = it->second;
    entitiesById.erase(it);
    if (CombatEntity* e = entity.Get()) {
        for (const auto& s : e->combatEntityStreamSynches) {
            if (CombatEntityStreamSynch* synchComponent = s.Get()) synchComponent->ResetState();
        }
    }
}

// Null means either an unknown id or an entry whose entity has been destroyed; callers need not
// tell them apart.
CombatEntity* CombatUnitSynch::FindEntity(int32_t entityId) const {
    auto it = entitiesById.find(entityId);
    return it == entitiesById.end() ? nullptr : it->second.Get();
}

// Returns true for both of its codes even when the call is dropped, since the code was still
// handled here; false is kept for codes it does not know.
bool CombatUnitSynch::OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) {
    // The shape test stands first so that Float(1) is read only from a matching call. The finite
    // test is needed beside the sign test because NaN < 0 is false; an amount of 0 passes.
    if (code == CombatSynchDamageRPC) {
        // Sent by whichever client applied the damage, so any player may send it; only its shape
        // and amount are checked.
        if (!args.StartsWith({ValueType::Int32, ValueType::Float}) || !std::isfinite(args.Float(1)) ||
            args.Float(1) < 0) {
            Engine::Debug::LogWarning(Engine::Format(
                "[CombatUnitSynch.OnEventFired] malformed damage call from actor {0} dropped", args.Sender()));
            return true;
        }
        ApplyRemoteDamage(args.Int32(0), args.Float(1));
        return true;
    }
    if (code == CombatExecutionSynchRPC) {
        Realtime::RealtimeView* v = View();
        // Only the client that owns the unit's view decides its executions.
        if (v && args.Sender() != v->EffectiveOwner()) {
            Engine::Debug::LogWarning(Engine::Format(
                "[CombatUnitSynch.OnEventFired] execution call from actor {0} dropped: the unit belongs to actor {1}",
                args.Sender(), v->EffectiveOwner()));
            return true;
        }
        // Only the two leading ids are checked; whatever follows them belongs to the execution and
        // differs from one to the next.
        if (!args.StartsWith({ValueType::Int32, ValueType::Int32})) {
            Engine::Debug::LogWarning(Engine::Format(
                "[CombatUnitSynch.OnEventFired] malformed execution call from actor {0} dropped", args.Sender()));
            return true;
        }
        ReceiveExecution(args.Values());
        return true;
    }
    return false;
}

void CombatUnitSynch::ReceiveExecution(const RealtimeList& args) {
    // Declared outside the try so that the catch can name the execution; it stays -1 when reading
    // fails before the second value.
    int32_t synchId = -1;
    try {
        int32_t entityId = args.at(0).AsInt32();
        synchId = args.at(1).AsInt32();
        CombatExecution* execution = nullptr;
        // A negative id goes straight to the unit, which is also asked when no live entity has the
        // id. at() throws on a list that is too short, and the catch below turns that into a log
        // line.
        CombatEntity* entity = entityId >= 0 ? FindEntity(entityId) : nullptr;
        if (entity) {
            execution = entity->GetExecution(synchId);
        } else if (CombatUnit* unit = combatUnit.Get()) {
            execution = unit->GetExecution(synchId);
        }
        if (!execution) {
            if (synchId < 0) CombatFeatureLog::Logger().LogError("Error synch id == -1. Please resave prefab or scene.");
            return;
        }
        if (Engine::World* w = gameObject()->world()) {
            // A Received handler may destroy the execution, so a weak handle is taken before the
            // event is raised and tested before the pointer is used again.
            const Engine::Ref<CombatExecution> alive(execution);
            if (auto* watch = w->Find<CombatExecutionWatch>()) watch->Received.Raise(*execution);
            if (!alive) return;
        }
        // Drops the two ids, so the execution gets just the arguments that were given to
        // SendExecution.
        execution->ExecuteDirect(RealtimeList(args.begin() + 2, args.end()));
    } catch (const std::exception& e) {
        // A peer's malformed call must not reach the realtime dispatch.
        CombatFeatureLog::Logger().LogError(Engine::Format(
            "[CombatUnitSynch.ReceiveExecution] call for execution {0} dropped: {1}", synchId, e.what()));
    }
}

void CombatUnitSynch::ApplyRemoteDamage(int32_t entityId, float amount) {
    // dynamic_cast of null gives null, so this one test covers an unknown id, a destroyed entity
    // and an entity that takes no damage.
    if (auto* d = dynamic_cast<CombatDamageableEntity*>(FindEntity(entityId))) d->ApplyReceivedDamage(amount);
}

void CombatUnitSynch::Update() {
    // A player's unit often has no entities: nothing to step, so it leaves the pass until one comes.
    if (entitiesById.empty()) {
        Engine::SetUpdateIdle(*this, true);
        return;
    }
    Realtime::RealtimeView* v = View();
    // The owner produces this state through BuildStream, so only the other clients step towards
    // what they received.
    if (!v || v->IsMine()) return;
    // The handles are copied because a RemoteUpdate that registers or unregisters an entity would
    // change the map during the loop. Each is resolved again at its turn, as an earlier step may
    // have destroyed it.
    std::vector<Engine::Ref<CombatEntity>> entities;
    entities.reserve(entitiesById.size());
    for (const auto& [id, e] : entitiesById) {
        if (id != -1) entities.push_back(e);
    }
    for (const auto& ref : entities) {
        CombatEntity* e = ref.Get();
        if (!e) continue;
        for (const auto& s : e->combatEntityStreamSynches) {
            if (CombatEntityStreamSynch* synchComponent = s.Get()) synchComponent->RemoteUpdate();
        }
    }
}

// Builds one inner list per entity, its id first and then the values of its synchs in order:
// entity 3 with an aim line gives {3, target id, end point}. Entities that are dead or have no
// synchs are left out.
RealtimeList CombatUnitSynch::BuildStream() {
    RealtimeList payloads;
    for (const auto& [id, ref] : entitiesById) {
        CombatEntity* e = ref.Get();
        if (!e || e->combatEntityStreamSynches.empty()) continue;
        RealtimeList payload{RealtimeValue(id)};
        for (const auto& s : e->combatEntityStreamSynches) {
            CombatEntityStreamSynch* synchComponent = s.Get();
            if (!synchComponent) continue;
            for (auto& value : synchComponent->Collect()) {
                // Null values are not sent and leave no gap, so positions in the payload count
                // only the values that are present.
                if (!value.IsNull()) payload.push_back(std::move(value));
            }
        }
        payloads.emplace_back(std::move(payload));
    }
    return payloads;
}

void CombatUnitSynch::ReadStream(const RealtimeValue& value, double messageTime) {
    if (!value.Is(ValueType::List)) return;
    const RealtimeList& payloads = value.AsList();
    for (const auto& p : payloads) {
        // A misshapen entry is skipped by itself, and the entities after it are still read.
        if (!p.Is(ValueType::List) || p.AsList().empty() || !p.AsList()[0].Is(ValueType::Int32)) continue;
        const RealtimeList& payload = p.AsList();
        CombatEntity* e = FindEntity(payload[0].AsInt32());
        if (!e) continue;
        for (const auto& s : e->combatEntityStreamSynches) {
            CombatEntityStreamSynch* synchComponent = s.Get();
            if (!synchComponent) continue;
            // Apply gets the whole payload with the id still at position 0, so an entity's values
            // begin at 1. The length is not compared with ValuesCount here; a synch has to check
            // it before it reads.
            for (int32_t i = 0; i < synchComponent->ValuesCount(); ++i) synchComponent->Apply(i, payload, messageTime);
        }
    }
}

void CombatUnitSynch::OnSerializeView(Realtime::RealtimeStream& stream, const Realtime::MessageInfo& info) {
    Realtime::RealtimeView* v = View();
    if (!v) return;
    if (stream.IsWriting()) {
        // A writer that does not own the view adds nothing, which is why the reading side asks
        // HasNext before it takes a value.
        if (v->IsMine()) stream.SendNext(BuildStream());
    } else if (!v->IsMine() && stream.HasNext()) {
        ReadStream(stream.ReceiveNext(), info.timestamp);
    }
}

}  // namespace CombatConstructionSystem
