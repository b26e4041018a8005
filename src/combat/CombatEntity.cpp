/*
 * Runs a combat entity from the indexing of its components to its switch-off. Components are
 * indexed by string id and, for executions, by synch id; Activate binds them to the unit, switches
 * the object on, stores the target and listens for the unit's destruction. LateUpdate then moves a
 * standing entity with its target and calls Deactivate once that target is killed, unless told to
 * keep the entity. Deactivate raises the events, drops the listener, unregisters the entity id and
 * switches the object off.
 */
#include "combat/CombatEntity.h"

#include "combat/CombatExecution.h"
#include "combat/CombatFields.h"
#include "combat/CombatLinks.h"
#include "combat/CombatUnit.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"

namespace CombatConstructionSystem {

void CombatEntity::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntity>(registry, "CombatEntity")
        .Component()
        .Event("activatedEventExecution", &CombatEntity::activatedEventExecution)
        .Event("deactivatedEventExecution", &CombatEntity::deactivatedEventExecution)
        .Refs("combatEntityStreamSynches", &CombatEntity::combatEntityStreamSynches)
        .Value("startIsActive", &CombatEntity::startIsActive)
        .Value("includeOffset", &CombatEntity::includeOffset)
        .Value("handleNeedShowObject", &CombatEntity::handleNeedShowObject)
        .Ref("visualHandleGameObject", &CombatEntity::visualHandleGameObject);
}

CombatEntity::CombatEntity() = default;

CombatEntity::~CombatEntity() = default;

// With a cached list the indexes are filled here; otherwise that waits for the first
// BindComponents. The object ends switched off and stays so until it is activated.
void CombatEntity::Awake() {
    if (componentsCachedOnSerialize) {
        for (const auto& c : buildInComponents) {
            if (CombatComponent* comp = c.Get()) RegisterComponent(comp);
        }
        TrimIndexes();
    }
    gameObject()->SetActive(false);
    if (handleNeedShowObject) {
        if (!visualHandleGameObject) {
            SubLogger().LogError("visualHandleGameObject is null!");
        } else {
            visualHandle = CombatLinks::MakeVisualHandle(visualHandleGameObject.Get());
        }
    }
}

// Clears the list and both indexes first, so a second call replaces the earlier result instead of
// reporting duplicates. Nothing is bound here; BindComponents does that later.
void CombatEntity::CacheComponentsOnSerialize() {
    buildInComponents.clear();
    for (CombatComponent* c : GetComponentsInChildren<CombatComponent>(true)) buildInComponents.emplace_back(c);
    hasComponentList = true;
    componentsCachedOnSerialize = true;
    componentsById.Clear();
    executionsBySynchId.Clear();
    for (const auto& c : buildInComponents) RegisterComponent(c.Get());
    TrimIndexes();
}

void CombatEntity::TrimIndexes() {
    componentsById.Trim();
    executionsBySynchId.Trim();
}

// The two indexes are filled independently, so an execution whose string id clashes can still be
// found by synch id. A synch id must be 0 or more, and the first holder keeps it: if two
// executions have 7, the second is logged and GetExecution(7) gives the first.
void CombatEntity::RegisterComponent(CombatComponent* component) {
    if (!component) return;
    const std::string& id = component->CombatID();
    if (!id.empty()) {
        if (!componentsById.Emplace(id, component))
            SubLogger().LogError("CombatEntity [" + gameObject()->name() + "] already contains component id [" + id +
                                 "]!");
    }
    auto* ex = dynamic_cast<CombatExecution*>(component);
    if (!ex) return;
    int32_t synchId = ex->SynchId();
    if (synchId < 0) {
        ex->SubLogger().LogError("Cant register in Entity with synch ID < 0!");
        return;
    }
    CombatExecution* registered = executionsBySynchId.Get(synchId);
    if (registered && registered != ex) {
        SubLogger().LogError(Engine::Format("Another CombatExecution on [{0}] with ID [{1}] already registered in Entity!",
                                            registered->gameObject()->name(), synchId));
    } else if (registered) {
        SubLogger().LogError("Already registered in Entity, something is wrong");
    } else {
        executionsBySynchId.Assign(synchId, ex);
    }
}

// A cached list is bound on every call. With no list yet, the components are gathered, bound and
// registered. Otherwise they are bound again only if at least one of them belongs to another unit.
void CombatEntity::BindComponents(CombatUnit* unit) {
    if (componentsCachedOnSerialize) {
        // The loop walks a copy, so a Bind that changes buildInComponents can't invalidate it.
        const auto list = buildInComponents;
        for (const auto& c : list) {
            if (CombatComponent* comp = c.Get()) comp->Bind(unit, this);
        }
    } else if (!hasComponentList) {
        CollectComponents(true);
    } else {
        // A pooled entity that another unit takes works for that unit from now on: its blocks heal,
        // deal and send for whoever holds it.
        bool rebind = false;
        for (const auto& c : buildInComponents) {
            CombatComponent* comp = c.Get();
            rebind = rebind || (comp && comp != this && comp->GetCombatUnit() != unit);
        }
        if (!rebind) return;
        const auto list = buildInComponents;
        for (const auto& c : list) {
            if (CombatComponent* comp = c.Get(); comp && comp != this) comp->Bind(unit, this);
        }
    }
}

void CombatEntity::CollectComponents(bool bind) {
    std::vector<CombatComponent*> gathered = GetComponentsInChildren<CombatComponent>(true);
    if (!bind && hasComponentList && buildInComponents.size() == gathered.size()) return;
    buildInComponents.clear();
    buildInComponents.reserve(gathered.size());
    componentsById.Clear();
    executionsBySynchId.Clear();
    hasComponentList = true;
    for (CombatComponent* c : gathered) {
        if (bind) {
            c->Bind(GetCombatUnit(), this);
            buildInComponents.emplace_back(c);
            RegisterComponent(c);
        } else {
            buildInComponents.emplace_back(c);
        }
    }
    TrimIndexes();
}

CombatComponent* CombatEntity::GetComponentById(const std::string& id) const { return componentsById.Get(id); }

CombatExecution* CombatEntity::GetExecution(int32_t synchId) const { return executionsBySynchId.Get(synchId); }

// Binding comes first and the activated event near the end, so what the event runs finds the
// components bound and the target, parent and isActivated already set.
void CombatEntity::Activate(IDamageable* newTarget, bool stand, Engine::Transform*, CombatEntity* parent,
                            bool keepOnDeath) {
    BindComponents(GetCombatUnit());
    gameObject()->SetActive(true);
    parentEntity = parent;
    target = DamageableRef(newTarget);
    standOnTarget = stand;
    keepOnTargetDeath = keepOnDeath;
    // Standing needs a target with a main transform. Without one, standing is turned off for this
    // activation, but the entity still goes active and stays where it was placed.
    if (standOnTarget) {
        if (newTarget && newTarget->mainTransform()) {
            targetOffset = newTarget->mainTransform()->position() - transform()->position();
        } else {
            SubLogger().LogError(
                "Something is wrong! CombatEntity can't stick to empty target! Check Activation \"Target Damageable "
                "Getter\" or disable \"Stand On Target\" checkbox");
            standOnTarget = false;
        }
    }
    if (CombatUnit* unit = GetCombatUnit()) {
        // The key is made from this entity, so removing it from the old and the new unit before
        // adding leaves one handler however often the entity is activated. Otherwise the old
        // unit's destruction could switch off an entity that now works for another.
        Engine::EventKey key = Engine::EventKey::Of(this);
        if (CombatUnit* old = listenedUnit.Get()) old->RemoveOnUnitDestroyed(key);
        unit->RemoveOnUnitDestroyed(key);
        // An entity may go before its unit (a pooled one lives outside it): the handler holds a handle.
        Engine::Ref<CombatEntity> self(this);
        unit->AddOnUnitDestroyed(key, [self] {
            if (self) self->OnOwnerDestroyed();
        });
        listenedUnit = unit;
    }
    isActivated = true;
    activatedEventExecution.Invoke(this, nullptr);
    if (handleNeedShowObject && visualHandle) visualHandle->Attach(GetCombatUnit());
}

// The deactivated event runs while isActivated is still true, the handlers after it turns false.
// Both run before the unit forgets the id and before the object goes off.
void CombatEntity::Deactivate() {
    deactivatedEventExecution.Invoke(this, nullptr);
    isActivated = false;
    onDeactivatedHandlers.Raise(this);
    if (CombatUnit* unit = GetCombatUnit()) {
        unit->RemoveOnUnitDestroyed(Engine::EventKey::Of(this));
        listenedUnit.Reset();
        unit->UnregisterEntity(entityId);
    }
    if (Engine::GameObject* go = gameObject()) {
        go->SetActive(false);
    } else {
        Engine::Debug::LogError("CHECK MEEE, gameobject null????");
    }
}

void CombatEntity::OnOwnerDestroyed() {
    listenedUnit.Reset();
    Deactivate();
}

// A living target is followed. A killed one is not: the entity switches off or, with
// keepOnTargetDeath, stays on at its last place. If the target no longer resolves, the entity
// stays as it is.
void CombatEntity::LateUpdate() {
    if (!standOnTarget) return;
    IDamageable* t = target.Get();
    if (!t) return;
    if (!t->IsKilled()) {
        if (Engine::Transform* node = t->mainTransform()) {
            transform()->SetPosition(node->position() + (includeOffset ? targetOffset : glm::vec3(0)));
        }
    } else if (!keepOnTargetDeath) {
        Deactivate();
    }
}

void CombatEntity::OnDisable() {
    if (handleNeedShowObject && visualHandle) visualHandle->Detach(false);
}

}  // namespace CombatConstructionSystem
