#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "combat/CombatComponent.h"
#include "combat/CombatEffectType.h"
#include "combat/CombatIdIndex.h"
#include "platform/engine/Event.h"
#include "platform/realtime/RealtimeValue.h"
#include "platform/engine/RefTo.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatDamageableEntity;
class CombatDamageHandlerExecution;
class CombatDeathHandlerExecution;
class CombatEntityGetterReplacements;
class CombatEventsExecutionsManager;
class CombatExecution;
class CombatParameterModifiers;
class CombatUnitSynch;
class IAboveHeadContainer;
class IDamageDealer;

// The root of an actor's combat kit: registers its components by combat id and its executions by
// synch id, and owns the actor's run-time wiring, parameter effects and getter replacements.
class CombatUnit : public CombatComponent {
public:
    CombatUnit();
    ~CombatUnit() override;

    Engine::Ref<CombatUnitSynch> synch;

    static void Register(Engine::ComponentRegistry& registry);

    // Builds the registries and activates the start-active entities.
    void Initialize();

    CombatComponent* GetComponentById(const std::string& id) const;
    template <class T>
    T* GetCombatComponent(const std::string& id) const {
        return dynamic_cast<T*>(GetComponentById(id));
    }
    CombatExecution* GetExecution(int32_t synchId) const;
    IDamageDealer* NetworkOwner();

    CombatParameterModifiers* ParameterModifiers() const { return parameterModifiers.get(); }
    CombatEventsExecutionsManager* EventsExecutions() const { return eventsExecutions.get(); }
    CombatEntityGetterReplacements* EntityGetterReplacements() const { return entityGetterReplacements.get(); }
    const std::string& ObjectName() const;
    // Set by the above-head container when it attaches to the unit's player (cleared when it leaves).
    IAboveHeadContainer* AboveHeadContainer() const { return aboveHeadContainer.Get(); }
    void SetAboveHeadContainer(IAboveHeadContainer* container);

    void SendExecution(CombatExecution* execution, const Realtime::RealtimeList& args);
    void SendDamage(CombatDamageableEntity* entity, float amount);
    void SyncEntity(CombatEntity* entity, int32_t entityId);
    void UnregisterEntity(int32_t entityId);

    // The next entity id of this unit (1 first). Ids are scoped to the unit, so they agree across
    // clients whatever order the clients initialise their units in.
    int32_t NextId() { return ++lastEntityId; }
    int32_t LastEntityId() const { return lastEntityId; }

    Engine::Event<> OnUnitDestroyed;
    void AddOnUnitDestroyed(const Engine::EventKey& key, std::function<void()> handler) {
        OnUnitDestroyed.Add(key, std::move(handler)).Detach();
    }
    void RemoveOnUnitDestroyed(const Engine::EventKey& key) { OnUnitDestroyed.Remove(key); }

    void AddDamageHandler(CombatDamageHandlerExecution* handler);
    void AddDeathHandler(CombatDeathHandlerExecution* handler);
    void RemoveDamageHandler(CombatDamageHandlerExecution*) {}
    void RemoveDeathHandler(CombatDeathHandlerExecution*) {}
    // The executed death handlers, in registration order.
    std::vector<CombatDeathHandlerExecution*> ActiveDeathHandlers() const;
    float ApplyDamageHandlers(float amount, IDamageDealer* dealer);
    void NotifyDamageHandlers(float amount, IDamageDealer* dealer);

    bool IsEffectTypeActive(CombatEffectType type);
    bool HasMarkType(const std::string& markType);

    virtual bool IsLocalPlayer() const { return false; }
    virtual std::string CharacterName() const { return ""; }

    void OnDestroy() override;

private:
    void CreateRegistries();

    Engine::RefTo<IDamageDealer> networkOwner;
    Engine::RefTo<IAboveHeadContainer> aboveHeadContainer;
    bool networkOwnerCached = false;
    std::unique_ptr<CombatParameterModifiers> parameterModifiers;
    std::unique_ptr<CombatEventsExecutionsManager> eventsExecutions;
    std::unique_ptr<CombatEntityGetterReplacements> entityGetterReplacements;
    CombatIdIndex<std::string, CombatComponent> componentsById;
    CombatIdIndex<int32_t, CombatExecution> executionsBySynchId;
    std::vector<Engine::Ref<CombatDamageHandlerExecution>> damageHandlers;
    std::vector<Engine::Ref<CombatDeathHandlerExecution>> deathHandlers;
    int32_t lastEntityId = 0;
};

}  // namespace CombatConstructionSystem
