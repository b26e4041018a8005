/*
 * Turns a trigger volume into a steady push on characters. Enter and stay events both lead to
 * Push, which finds the entity behind the collider and moves its character controller if this
 * client controls it.
 */
#include "match/world/volumes/PushCharacterControllerFromInCollider.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/physics/CharacterController.h"

namespace Quillory::Match {

void PushCharacterControllerFromInCollider::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PushCharacterControllerFromInCollider>("PushCharacterControllerFromInCollider")
        .Field("speed", &PushCharacterControllerFromInCollider::speed);
}

// Colliders that belong to no player entity are ignored. With speed (0, 0, 5) and a physics step
// of 0.02 s, each call moves the controller 0.1 along z.
void PushCharacterControllerFromInCollider::Push(Engine::Collider* other) {
    auto* targets = InGameTargets::Of(*world());
    auto* e = targets && other ? dynamic_cast<PlayerBaseEntity*>(targets->GetDamageableByCollider(other)) : nullptr;
    if (!e || !e->IsMine()) return;
    Engine::CharacterController* cc = e->characterController.Get();
    // Called from the physics step: one step's worth of the velocity.
    if (cc) cc->Move(speed * Engine::Time::fixedDeltaTime());
}

}  // namespace Quillory::Match
