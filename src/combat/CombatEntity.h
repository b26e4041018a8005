/*
 * Declares a switchable part of a unit, with its settings, its on and off events and two indexes
 * over one component list. Lookups read the indexes, not the list, so a component has to be
 * registered before it can be found. Activate writes the target, the parent and the other state of
 * a run; Deactivate doesn't clear the target or the parent, so they can still be read afterwards.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "combat/CombatComponent.h"
#include "combat/CombatEventExecution.h"
#include "combat/CombatIdIndex.h"
#include "combat/DamageableRef.h"
#include "combat/ICombatVisualHandle.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include <glm/glm.hpp>

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatEntityStreamSynch;
class CombatExecution;
class IDamageable;

// A sub-object of a unit that is switched on and off in a match, with its own registries, that
// can stand on a target.
class CombatEntity : public CombatComponent {
public:
    CombatEntity();
    ~CombatEntity() override;

    CombatEventExecution activatedEventExecution{"Activated"};
    CombatEventExecution deactivatedEventExecution{"Deactivated"};
    std::vector<Engine::Ref<CombatEntityStreamSynch>> combatEntityStreamSynches;
    bool startIsActive = false;
    // Matters only while standing on a target: false puts the entity exactly at the target's main
    // transform.
    bool includeOffset = true;
    // Awake makes the visual handle only when this is set, and logs an error if
    // visualHandleGameObject is empty.
    bool handleNeedShowObject = false;
    Engine::Ref<Engine::GameObject> visualHandleGameObject;

    static void Register(Engine::ComponentRegistry& registry);

    virtual IDamageable* Target() const { return target.Get(); }
    virtual void Activate(IDamageable* target, bool standOnTarget, Engine::Transform* point, CombatEntity* parent,
                          bool keepOnTargetDeath);
    virtual void Deactivate();

    // Stores the component list with the template, as a serialised entity does.
    void CacheComponentsOnSerialize();
    void BindComponents(CombatUnit* unit);
    void CollectComponents(bool bind);
    void RegisterComponent(CombatComponent* component);

    CombatComponent* GetComponentById(const std::string& id) const;
    // Gives null also when the component under this id is not a T.
    template <class T>
    T* GetCombatComponent(const std::string& id) const {
        return dynamic_cast<T*>(GetComponentById(id));
    }
    CombatExecution* GetExecution(int32_t synchId) const;

    int32_t EntityId() const { return entityId; }
    void SetEntityId(int32_t id) { entityId = id; }
    bool IsActivated() const { return isActivated; }
    bool StandOnTarget() const { return standOnTarget; }
    CombatEntity* ParentEntity() const { return parentEntity.Get(); }
    glm::vec3 TargetOffset() const { return targetOffset; }
    const std::vector<Engine::Ref<CombatComponent>>& BuildInComponents() const { return buildInComponents; }

    Engine::Event<CombatEntity*> onDeactivatedHandlers;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    ICombatVisualHandle* VisualHandle() const { return visualHandle.get(); }

private:
    void OnOwnerDestroyed();
    // Gives back what filling the indexes left over.
    void TrimIndexes();

    CombatIdIndex<int32_t, CombatExecution> executionsBySynchId;
    // Stays -1 until SetEntityId; Deactivate unregisters whatever value stands here.
    int32_t entityId = -1;
    Engine::Ref<CombatEntity> parentEntity;
    CombatIdIndex<std::string, CombatComponent> componentsById;
    std::vector<Engine::Ref<CombatComponent>> buildInComponents;
    // Tells a list not gathered yet from one that was gathered and came out empty, which the size
    // alone can't show.
    bool hasComponentList = false;
    DamageableRef target;
    bool standOnTarget = false;
    bool keepOnTargetDeath = false;
    glm::vec3 targetOffset{0};
    bool isActivated = false;
    bool componentsCachedOnSerialize = false;
    std::unique_ptr<ICombatVisualHandle> visualHandle;
    // The unit holding the destruction handler; it can differ from GetCombatUnit() once a pooled
    // entity changes hands.
    Engine::Ref<CombatUnit> listenedUnit;
};

}  // namespace CombatConstructionSystem
