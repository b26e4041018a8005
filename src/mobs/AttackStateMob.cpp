/*
 * Starts the attack animation on entry and then turns the mob towards its target each tick,
 * leaving the shot itself to the animation's events.
 */
#include "mobs/AttackStateMob.h"

#include "matchbase/ITargetable.h"
#include "mobs/IdleStateMob.h"
#include "mobs/MobAnimatorController.h"
#include "mobs/MobBaseController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Json.h"

namespace Quillory::Mobs {

void AttackStateMob::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AttackStateMob>("AttackStateMob").Setter("Interruptions", [](Anthill::AI::AntAIState& st, const Engine::Json& j) { j.get_to(st.Interruptions); });
}

void AttackStateMob::Enter() {
    MobBaseController* mob = MobOfState(*this);
    if (mob && mob->mobAnimatorController) mob->mobAnimatorController->SetState(MobAnimState::Attack);
}

void AttackStateMob::Execute(float, float) {
    MobBaseController* mob = MobOfState(*this);
    // While IsAttacking holds, the facing set by BeginAttack stays, so the mob doesn't follow a
    // target that moves after the aim was taken.
    if (!mob || mob->IsKilled() || mob->IsAttacking()) return;
    if (Match::ITargetable* target = mob->Target()) mob->FaceTowards(target->AimPoint());
}

}  // namespace Quillory::Mobs
