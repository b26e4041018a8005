/*
 * Turns the local player's entry into and exit from this trigger into SetTargetZone calls on the
 * arrow, which picks a new target at once. Colliders of other entities are ignored.
 */
#include "tutorial/TutorialColliderForArrow.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "tutorial/TutorialArrowZonePointer.h"

namespace Quillory {

namespace {
bool IsLocalPlayer(Engine::Collider* other) {
    auto* targets = Match::InGameTargets::Instance();
    auto* gc = Match::GameController::Instance();
    auto* entity = targets ? dynamic_cast<Match::PlayerBaseEntity*>(targets->GetDamageableByCollider(other)) : nullptr;
    // The entity check matters: an unknown collider and a missing local player are both null and
    // would otherwise compare equal.
    return entity && gc && entity == gc->LocalPlayer();
}
void SetTargetZone(bool on) {
    // Without a pointer the change is dropped, not kept for later.
    if (auto* pointer = TutorialArrowZonePointer::Instance()) pointer->SetTargetZone(on);
}
}  // namespace

void TutorialColliderForArrow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TutorialColliderForArrow>("TutorialColliderForArrow");
}

void TutorialColliderForArrow::OnTriggerEnter(Engine::Collider* other) {
    if (IsLocalPlayer(other)) SetTargetZone(true);
}

void TutorialColliderForArrow::OnTriggerExit(Engine::Collider* other) {
    if (IsLocalPlayer(other)) SetTargetZone(false);
}

}  // namespace Quillory
