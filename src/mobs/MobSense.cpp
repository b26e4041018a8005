/*
 * Turns the mob's situation into the atoms its planner reads. CollectConditions first has
 * UpdateTargetAndMovement settle target and destination, then asks CanMove and CanAttackNow, so
 * the atoms describe the target just chosen. For a living copy with the sense enabled, the pass
 * ends before the world state is touched.
 */
#include "mobs/MobSense.h"

#include "bots/planner/AntAIAgent.h"
#include "bots/planner/AntAICondition.h"
#include "matchbase/IDamageable.h"
#include "mobs/MobBaseController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"

namespace Quillory::Mobs {

void MobSense::Register(Engine::ComponentRegistry& registry) { registry.Register<MobSense>("MobSense"); }

void MobSense::Link(MobBaseController* mob) {
    mob_ = mob;
    // Linking also resets the switch, so a SetSenseEnabled(false) must come after Link to last.
    senseEnabled_ = mob != nullptr;
}

void MobSense::CollectConditions(Anthill::AI::AntAIAgent& agent, Anthill::AI::AntAICondition& worldState) {
    MobBaseController* mob = mob_.Get();
    // These defaults are the answer for an unlinked, disabled or killed mob: IsStay alone is true.
    bool stay = true, walk = false, attack = false;
    if (senseEnabled_ && mob && !mob->IsKilled()) {
        if (!mob->IsMine()) {
            // A copy follows the owner's stream: it neither steers nor writes.
            if (mob->navMeshAgent) mob->navMeshAgent->SetEnabled(false);
            return;
        }
        UpdateTargetAndMovement();
        walk = mob->CanMove();
        attack = CanAttackNow();
        stay = !walk && !attack;
    }
    worldState.BeginUpdate(agent.planner);
    worldState.Set("IsStay", stay);
    worldState.Set("IsWalk", walk);
    worldState.Set("IsAttack", attack);
    worldState.Set("IsKilled", false);
    worldState.EndUpdate();
}

void MobSense::UpdateTargetAndMovement() {
    MobBaseController* mob = mob_.Get();
    if (!mob) return;
    if (Match::ITargetable* t = mob->Target(); t && !mob->AsValidTarget(t)) {
        mob->RemoveAttacker(t);
        mob->SetTarget(nullptr);
    }
    if (!mob->Target()) {
        if (mob->typeAttackMob == MobAggression::Aggressive)
            mob->SetTarget(mob->FindTargetAmongAll());
        else
            mob->SetTarget(mob->FindTargetAmongAttackers());
    }
    Match::ITargetable* target = mob->Target();
    if (target && !mob->IsAttacking()) {
        auto* d = target->Damageable();
        if (d && d->mainTransform()) mob->MoveTo(d->mainTransform()->position(), MobMoveKind::GoToTarget);
    }
    // Comes after the chase order, so for a mob due home the way home is the last destination
    // given.
    if (!mob->Target() || mob->ShouldReturnHome()) {
        mob->ClearTargets();
        mob->MoveTo(mob->HomePosition(), MobMoveKind::GoToPoint);
    }
}

bool MobSense::CanAttackNow() const {
    MobBaseController* mob = mob_.Get();
    if (!mob || mob->IsStunned()) return false;
    Match::ITargetable* target = mob->Target();
    auto* d = target ? target->Damageable() : nullptr;
    if (!d || !d->mainTransform()) return false;
    const glm::vec3 a = d->mainTransform()->position(), b = mob->transform()->position();
    const float dx = a.x - b.x, dz = a.z - b.z;
    // Height is ignored and squares are compared: at radius 5, offsets of 3 and 4 give 25 <= 25,
    // in range. Line of sight is tested only within range.
    return dx * dx + dz * dz <= mob->attackRadius * mob->attackRadius && mob->HasLineOfSight(target);
}

}  // namespace Quillory::Mobs
