/*
 * Translates the mob's logical state into animator flags and turns the attack clip's events back
 * into calls on the mob. Init must run first: it binds the mob, finds or builds an animator and
 * places the event receiver beside it. After that SetState drives the graph, the clip raises its
 * events, and the receiver returns them here for BeginAttack and FireAtTarget.
 */
#include "mobs/MobAnimatorController.h"

#include "mobs/MobAnimationEventsReceiver.h"
#include "mobs/MobBaseController.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Quillory::Mobs {

void MobAnimatorController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<MobAnimatorController>("MobAnimatorController")
        .Reference("_animator", &MobAnimatorController::_animator);
}

std::shared_ptr<Animation::AnimatorController> MobAnimatorController::StandardGraph() {
    using Animation::AnimatorConditionMode;
    using Animation::AnimatorControllerParameterType;
    auto graph = std::make_shared<Animation::AnimatorController>();
    for (const char* p : {"IsIdleState", "IsWalkState", "IsAttackState"})
        graph->AddParameter(p, AnimatorControllerParameterType::Bool);
    graph->AddParameter("SpeedAttackModif", AnimatorControllerParameterType::Float);
    // back() is the float just added and front() below is IsIdleState, so both lines depend on the
    // order of the AddParameter calls.
    graph->parameters.back().defaultFloat = 1.0f;
    graph->parameters.front().defaultBool = true;
    auto& layer = graph->AddLayer("Base Layer", 1.0f);
    (void)layer;
    graph->AddState("Idle", std::make_shared<Animation::AnimationClip>("MobIdle", 1.0f, true));
    graph->AddState("Walk", std::make_shared<Animation::AnimationClip>("MobWalk", 1.0f, true));
    auto attack = std::make_shared<Animation::AnimationClip>("MobAttack", kAttackClipLength, true);
    attack->AddEvent(kPreShootTime, "PreShootEvent");
    attack->AddEvent(kShootTime, "ShootEvent");
    // The parameter scales the clip's playback and so its events too: at 2 the shot comes after
    // 0.25 s instead of 0.5 s.
    graph->AddState("Attack", attack).speedParameter = "SpeedAttackModif";
    graph->layers[0].defaultState = "Idle";
    // The transitions start from any state and each tests one flag, so exactly one flag should be
    // true at a time; SetState writes all three together for this reason.
    for (auto [state, flag] : {std::pair{"Idle", "IsIdleState"}, {"Walk", "IsWalkState"}, {"Attack", "IsAttackState"}}) {
        Animation::AnimatorStateTransition t;
        t.destination = state;
        t.conditions.push_back({AnimatorConditionMode::If, flag, 0.0f});
        graph->layers[0].anyStateTransitions.push_back(t);
    }
    return graph;
}

void MobAnimatorController::Init(MobBaseController& mob) {
    mob_ = &mob;
    if (!_animator) {
        // Without an animator of its own the mob plays the standard mob graph.
        auto* animator = GetComponentInChildren<Animation::Animator>();
        if (!animator) animator = gameObject()->AddComponent<Animation::Animator>();
        if (!animator->runtimeAnimatorController()) animator->SetRuntimeAnimatorController(StandardGraph());
        _animator = animator;
    }
    // The receiver must sit on the animator's own object, which may be a child of the mob. An
    // existing receiver is reused, so calling Init again adds no second one that would double each
    // shot.
    Engine::GameObject* holder = _animator->gameObject();
    auto* receiver = holder->GetComponent<MobAnimationEventsReceiver>();
    if (!receiver) receiver = holder->AddComponent<MobAnimationEventsReceiver>();
    receiver->controller = this;
}

void MobAnimatorController::SetAttackSpeed(float value) {
    if (_animator) _animator->SetFloat("SpeedAttackModif", value);
}

void MobAnimatorController::SetState(MobAnimState state) {
    // current_ starts as Idle, matching the graph's default flag, so a first request for Idle
    // changes nothing.
    if (state == current_) return;
    // Leaving idle or walk ends any attack pose after its delay.
    if (current_ != MobAnimState::Attack)
        if (MobBaseController* mob = mob_.Get()) mob->EndAttack(true);
    if (_animator) {
        _animator->SetBool("IsIdleState", state == MobAnimState::Idle);
        _animator->SetBool("IsWalkState", state == MobAnimState::Walk);
        _animator->SetBool("IsAttackState", state == MobAnimState::Attack);
    }
    current_ = state;
}

void MobAnimatorController::OnShootEventRaised() {
    if (MobBaseController* mob = mob_.Get()) mob->FireAtTarget();
}

void MobAnimatorController::OnPreShootEventRaised() {
    MobBaseController* mob = mob_.Get();
    // A mob killed or stunned since the clip began gives no warning, though the clip still plays
    // on to its shoot event.
    if (mob && !mob->IsKilled() && !mob->IsStunned()) mob->BeginAttack();
}

}  // namespace Quillory::Mobs
