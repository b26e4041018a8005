/*
 * Declares the component that joins a combat unit to its realtime view, as receiver of remote
 * calls and as observer of the stream. Outgoing calls start at the Send methods, incoming ones
 * enter at OnEventFired and the stream passes through OnSerializeView. All of them share the
 * cached view, and the incoming side also shares the map of registered entities.
 */
#pragma once
#include <cstdint>

#include "core/collections/CompactOrderedMap.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/realtime/IRemoteCallReceiver.h"
#include "platform/realtime/IStreamObserver.h"
#include "platform/realtime/RealtimeValue.h"

namespace Engine {
class ComponentRegistry;
}

namespace Realtime {
class RealtimeView;
}

namespace CombatConstructionSystem {

class CombatDamageableEntity;
class CombatEntity;
class CombatExecution;
class CombatUnit;

// Carries one unit's combat traffic between the clients of a room: sent executions (code 31),
// damage of its damageable entities (code 34) and its entities' stream.
class CombatUnitSynch : public Engine::Behaviour, public Realtime::IRemoteCallReceiver, public Realtime::IStreamObserver {
public:
    // The sending and receiving clients must agree on both codes, which also have to differ
    // because OnEventFired chooses by them.
    static constexpr uint8_t CombatExecutionSynchRPC = 31;
    static constexpr uint8_t CombatSynchDamageRPC = 34;

    // Supplies the execution when a received call matches no live entity.
    Engine::Ref<CombatUnit> combatUnit;

    static void Register(Engine::ComponentRegistry& registry);

    void SendExecution(CombatExecution* execution, const Realtime::RealtimeList& args);
    void SendDamage(CombatDamageableEntity* entity, float amount);
    void RegisterEntity(CombatEntity* entity, int32_t entityId);
    void UnregisterEntity(int32_t entityId);
    CombatEntity* FindEntity(int32_t entityId) const;
    // Counts entries, including those whose entity was destroyed without being unregistered.
    size_t EntityCount() const { return entitiesById.size(); }

    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override;
    void ReceiveExecution(const Realtime::RealtimeList& args);
    void ApplyRemoteDamage(int32_t entityId, float amount);
    void OnSerializeView(Realtime::RealtimeStream& stream, const Realtime::MessageInfo& info) override;

    void Update() override;

    Realtime::RealtimeView* View();

private:
    Realtime::RealtimeList BuildStream();
    void ReadStream(const Realtime::RealtimeValue& value, double messageTime);

    // Filled by View() on first use; read it through View(), since the handle may be unset or
    // dead.
    Engine::Ref<Realtime::RealtimeView> view;
    // Holds weak handles and does not own the entities, so each one is resolved and tested for
    // null before use.
    Core::CompactOrderedMap<int32_t, Engine::Ref<CombatEntity>> entitiesById;
};

}  // namespace CombatConstructionSystem
