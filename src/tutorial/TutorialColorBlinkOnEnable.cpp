/*
 * Switches two tweens off when a player enters the trigger and on again when one leaves. The blink
 * state has no field of its own: it is read from the first tweener, and SetBlinking uses it to
 * skip calls that change nothing.
 */
#include "tutorial/TutorialColorBlinkOnEnable.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/tween/UITweener.h"

namespace Quillory {

namespace {
struct Statics {
    Engine::Ref<TutorialColorBlinkOnEnable> instance;
};
Statics& S() { return Engine::World::Current().Get<Statics>(); }

// Accepts a collider of any player entity, not just the local player's.
bool IsPlayer(Engine::Collider* other) {
    auto* targets = Match::InGameTargets::Instance();
    return targets && dynamic_cast<Match::PlayerBaseEntity*>(targets->GetDamageableByCollider(other));
}
}  // namespace

void TutorialColorBlinkOnEnable::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TutorialColorBlinkOnEnable>("TutorialColorBlinkOnEnable")
        .Reference("tweener", &TutorialColorBlinkOnEnable::tweener)
        .Reference("tweener2", &TutorialColorBlinkOnEnable::tweener2);
}

TutorialColorBlinkOnEnable* TutorialColorBlinkOnEnable::Instance() { return S().instance.Get(); }

void TutorialColorBlinkOnEnable::Awake() { S().instance = this; }

void TutorialColorBlinkOnEnable::OnDestroy() {
    if (S().instance.Get() == this) S().instance = nullptr;
}

// The first tweener answers for both; without it the state reads as not blinking.
bool TutorialColorBlinkOnEnable::IsBlinking() const { return tweener && tweener->enabled(); }

void TutorialColorBlinkOnEnable::SetBlinking(bool on) {
    // A repeated request to blink would otherwise rewind tweens that are already running.
    if (on == IsBlinking()) return;
    for (auto* t : {tweener.Get(), tweener2.Get()}) {
        if (!t) continue;
        if (on) {
            t->ResetToBeginning();
            t->PlayForward();
        } else {
            // The rewind comes second so that the tween rests at its beginning, not at its end.
            t->FinishAtEnd();
            t->ResetToBeginning();
        }
    }
}

void TutorialColorBlinkOnEnable::OnTriggerEnter(Engine::Collider* other) {
    if (IsPlayer(other)) SetBlinking(false);
}

void TutorialColorBlinkOnEnable::OnTriggerExit(Engine::Collider* other) {
    if (IsPlayer(other)) SetBlinking(true);
}

}  // namespace Quillory
