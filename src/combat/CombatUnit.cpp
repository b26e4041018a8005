/*
 * Gathers the combat components below an actor into two lookup tables and serves as the meeting
 * point for the executions that use them. Initialize binds and indexes the components first and
 * only then activates the start-active entities, giving each an id from the unit's counter.
 * Outgoing executions, damage and entity registrations pass through synch and are dropped when it
 * is not set. Damage and death handlers add themselves to lists that the unit consults when asked.
 */
#include "combat/CombatUnit.h"

#include <algorithm>

#include "combat/CombatDamageHandlerExecution.h"
#include "combat/CombatDeathHandlerExecution.h"
#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetterReplacements.h"
#include "combat/CombatEventsExecutionsManager.h"
#include "combat/CombatExecution.h"
#include "combat/CombatFields.h"
#include "combat/CombatLinks.h"
#include "combat/CombatParameterModifiers.h"
#include "combat/CombatUnitSynch.h"
#include "combat/IAboveHeadContainer.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/Cast.h"
#include "platform/engine/GameObject.h"

namespace CombatConstructionSystem {

void CombatUnit::SetAboveHeadContainer(IAboveHeadContainer* container) { aboveHeadContainer = container; }

void CombatUnit::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatUnit>(registry, "CombatUnit").Component().Ref("synch", &CombatUnit::synch);
}

// The registries exist from construction, so a unit that is never initialised (a mob) still
// answers: no wiring, no replacements, multiplier 1.
CombatUnit::CombatUnit() { CreateRegistries(); }

// Defined here, where the types held by unique_ptr are complete; the header only forward-declares
// them.
CombatUnit::~CombatUnit() = default;

// Replaces all three objects, so pointers taken earlier from ParameterModifiers, EventsExecutions
// or EntityGetterReplacements dangle after Initialize.
void CombatUnit::CreateRegistries() {
    // The old modifiers must stop their expiry before the assignment below destroys them; in the
    // constructor there are none yet.
    if (parameterModifiers) parameterModifiers->StopExpiry();
    parameterModifiers = std::make_unique<CombatParameterModifiers>();
    entityGetterReplacements = std::make_unique<CombatEntityGetterReplacements>();
    eventsExecutions = std::make_unique<CombatEventsExecutionsManager>();
}

const std::string& CombatUnit::ObjectName() const { return gameObject()->name(); }

// The entity id counter and the handler lists are not cleared, so after ids 1 and 2 a second
// initialisation continues with 3.
void CombatUnit::Initialize() {
    CreateRegistries();
    componentsById.Clear();
    // Rebuilt too, so a second initialisation registers the same executions afresh.
    executionsBySynchId.Clear();
    std::vector<CombatComponent*> components = GetComponentsInChildren<CombatComponent>(true);
    std::vector<CombatEntity*> startActive;
    for (CombatComponent* c : components) {
        c->Bind(this, nullptr);
        // Only collected here: activation waits until the loop ends, so that an entity starting up
        // can find any component by id, including those later in the list.
        if (auto* entity = Engine::Cast<CombatEntity>(c); entity && entity->startIsActive) startActive.push_back(entity);
        const std::string& id = c->CombatID();
        // A combat id is optional, and a component without one is simply left out of this table.
        if (!id.empty()) {
            if (!componentsById.Emplace(id, c))
                SubLogger().LogError("CombatUnit [" + ObjectName() + "] already contains component id [" + id + "]!");
        }
        if (auto* ex = Engine::Cast<CombatExecution>(c)) {
            int32_t synchId = ex->SynchId();
            if (synchId < 0) {
                ex->SubLogger().LogError("Cant register in Unit with synch ID < 0!");
                // Skips the synch table only; the component is already bound and indexed by its
                // combat id.
                continue;
            }
            CombatExecution* registered = executionsBySynchId.Get(synchId);
            // The execution registered first keeps the synch id, and the later one is reported but
            // cannot be reached by it.
            if (registered && registered != ex) {
                ex->SubLogger().LogError(Engine::Format(
                    "Another CombatExecution on [{0}] with ID [{1}] already registered in Unit!",
                    registered->gameObject()->name(), synchId));
            } else if (registered) {
                ex->SubLogger().LogError("Already registered in Unit, something is wrong");
            } else {
                executionsBySynchId.Assign(synchId, ex);
            }
        }
    }
    componentsById.Trim();
    executionsBySynchId.Trim();
    IDamageDealer* owner = NetworkOwner();
    for (CombatEntity* entity : startActive) {
        entity->Bind(this, nullptr);
        // Without an owner the entity is still activated, with a null damageable.
        entity->Activate(owner ? owner->Damageable() : nullptr, false, nullptr, nullptr, false);
        int32_t id = NextId();
        entity->SetEntityId(id);
        SyncEntity(entity, id);
    }
}

CombatComponent* CombatUnit::GetComponentById(const std::string& id) const { return componentsById.Get(id); }

CombatExecution* CombatUnit::GetExecution(int32_t synchId) const { return executionsBySynchId.Get(synchId); }

IDamageDealer* CombatUnit::NetworkOwner() {
    // The flag is separate from the pointer because null is a valid result: a unit that is no
    // IDamageDealer is cast once, not on every call.
    if (!networkOwnerCached) {
        networkOwner = Engine::Cast<IDamageDealer>(this);
        networkOwnerCached = true;
    }
    return networkOwner.Get();
}

void CombatUnit::SendExecution(CombatExecution* execution, const Realtime::RealtimeList& args) {
    if (CombatUnitSynch* s = synch.Get()) s->SendExecution(execution, args);
}

void CombatUnit::SendDamage(CombatDamageableEntity* entity, float amount) {
    if (CombatUnitSynch* s = synch.Get()) s->SendDamage(entity, amount);
}

// Also runs for ids the unit hands out itself. With the counter at 3, id 7 moves it to 7 and
// NextId then gives 8, while id 2 changes nothing. The counter moves even without a synch.
void CombatUnit::SyncEntity(CombatEntity* entity, int32_t entityId) {
    // A received id moves the counter on too, so a client that takes the unit over later hands
    // out ids that are not in use.
    lastEntityId = std::max(lastEntityId, entityId);
    if (CombatUnitSynch* s = synch.Get()) s->RegisterEntity(entity, entityId);
}

void CombatUnit::UnregisterEntity(int32_t entityId) {
    if (CombatUnitSynch* s = synch.Get()) s->UnregisterEntity(entityId);
}

// A handler is listed once however often it registers; a duplicate entry would make it absorb the
// same hit twice.
void CombatUnit::AddDamageHandler(CombatDamageHandlerExecution* handler) {
    for (const auto& h : damageHandlers) {
        if (h.Get() == handler) return;
    }
    damageHandlers.emplace_back(handler);
}

void CombatUnit::AddDeathHandler(CombatDeathHandlerExecution* handler) {
    for (const auto& h : deathHandlers) {
        if (h.Get() == handler) return;
    }
    deathHandlers.emplace_back(handler);
}

std::vector<CombatDeathHandlerExecution*> CombatUnit::ActiveDeathHandlers() const {
    std::vector<CombatDeathHandlerExecution*> active;
    for (const auto& ref : deathHandlers) {
        // Skips handlers that no longer exist as well as those not currently executed.
        if (CombatDeathHandlerExecution* h = ref.Get(); h && h->IsExecuted()) active.push_back(h);
    }
    return active;
}

// Returns what is left after the executed handlers, each seeing the remainder of the one before:
// of 100, a first absorbing 30 leaves 70 for the second. Registration order therefore matters.
float CombatUnit::ApplyDamageHandlers(float amount, IDamageDealer* dealer) {
    // Iterates over a copy, because a handler that registers another during the call could
    // reallocate the list.
    const auto handlers = damageHandlers;
    for (const auto& ref : handlers) {
        CombatDamageHandlerExecution* h = ref.Get();
        if (h && h->IsExecuted()) amount -= h->Absorb(amount, dealer);
    }
    return amount;
}

// Unlike ApplyDamageHandlers, this reaches handlers that are not executed too, and it passes the
// same amount to each.
void CombatUnit::NotifyDamageHandlers(float amount, IDamageDealer* dealer) {
    const auto handlers = damageHandlers;
    for (const auto& ref : handlers) {
        if (CombatDamageHandlerExecution* h = ref.Get()) h->HandleGetDamage(amount, dealer);
    }
}

// The effects are looked up on the owner's damageable, not on the unit; with no owner or no
// damageable the answer is false.
bool CombatUnit::IsEffectTypeActive(CombatEffectType type) {
    IDamageDealer* owner = NetworkOwner();
    IDamageable* d = owner ? owner->Damageable() : nullptr;
    return d ? CombatLinks::IsEffectTypeActive(*d, type) : false;
}

bool CombatUnit::HasMarkType(const std::string& markType) {
    IDamageDealer* owner = NetworkOwner();
    IDamageable* d = owner ? owner->Damageable() : nullptr;
    return d ? CombatLinks::HasMarkType(*d, markType) : false;
}

// Expiry is stopped before the event is raised, so subscribers run when no modifier expiry is
// active any more.
void CombatUnit::OnDestroy() {
    if (parameterModifiers) parameterModifiers->StopExpiry();
    OnUnitDestroyed.Raise();
}

}  // namespace CombatConstructionSystem
