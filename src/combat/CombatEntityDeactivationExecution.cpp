/*
 * Switches off an entity chosen by a direct reference or else by a getter. The local run and the
 * received one end in the same helper, so each side picks the entity from its own references and
 * reads nothing from the message.
 */
#include "combat/CombatEntityDeactivationExecution.h"

#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatFields.h"
#include "platform/engine/Debug.h"

namespace CombatConstructionSystem {

void CombatEntityDeactivationExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntityDeactivationExecution>(registry, "CombatEntityDeactivationExecution")
        .Execution()
        .Ref("entity", &CombatEntityDeactivationExecution::entity)
        .Ref("entityGetter", &CombatEntityDeactivationExecution::entityGetter);
}

namespace {
// The direct reference wins and the getter is asked only when it is empty; if neither gives an
// entity, nothing happens.
void DeactivateChosen(const Engine::Ref<CombatEntity>& entity, const Engine::Ref<CombatEntityGetter>& getter) {
    CombatEntity* e = entity.Get();
    if (!e) {
        CombatEntityGetter* g = getter.Get();
        e = g ? g->Entity() : nullptr;
    }
    if (e) e->Deactivate();
}
}  // namespace

void CombatEntityDeactivationExecution::OnExecute() { DeactivateChosen(entity, entityGetter); }

void CombatEntityDeactivationExecution::ExecuteDirect(const Realtime::RealtimeList&) {
    Engine::Debug::Log("(RECEIVE): Entity Deactiovation Execution  (my obj info: " + gameObject()->name() + ")");
    OnExecute();
}

}  // namespace CombatConstructionSystem
