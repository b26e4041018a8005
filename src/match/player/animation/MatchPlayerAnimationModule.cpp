/*
 * Makes the character view and its two animation components known to the component registry.
 * RegisterTypes is the entry point: it has the view described here, field by field, and lets the
 * other two describe themselves. Nothing is kept between calls; all results land in the registry
 * passed in.
 */
#include "match/player/animation/MatchPlayerAnimationModule.h"

#include "combat/CombatFields.h"
#include "match/player/animation/PlayerAnimationController.h"
#include "match/player/animation/PlayerAnimationEventsReceiver.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/weapons/BaseWeapon.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace Quillory::Match {

namespace {

// The view's fields: its animation controller lives in this library, built on the view's.
void RegisterCharacterView(Engine::ComponentRegistry& registry) {
    // Each string is the key used in component data, so a member can be renamed freely but a key
    // only together with the data. The builder is kept in a variable because the references below
    // are added to the same registration.
    auto b =
        registry.Register<PlayerCharacterView>("PlayerCharacterView")
            .Field("maxAngleForAttack", &PlayerCharacterView::maxAngleForAttack)
            .Field("targetFindDistance", &PlayerCharacterView::targetFindDistance)
            .Field("playerRotationLerpMultiplier", &PlayerCharacterView::playerRotationLerpMultiplier)
            // The shipped characters spell it with a capital.
            .Field("PlayerRotationLerpMultiplier", &PlayerCharacterView::playerRotationLerpMultiplier)
            .Field("cameraShakeMultiplier", &PlayerCharacterView::cameraShakeMultiplier)
            .Field("aboveHeadUIOffset", &PlayerCharacterView::aboveHeadUIOffset)
            .Field("bodyDisapearTime", &PlayerCharacterView::bodyDisapearTime)
            .Field("defaultMeshColor", &PlayerCharacterView::defaultMeshColor)
            .Field("headRotationSpeed", &PlayerCharacterView::headRotationSpeed)
            .Field("headRotationAtTargetSpeed", &PlayerCharacterView::headRotationAtTargetSpeed)
            .Field("headRotationReturnSpeed", &PlayerCharacterView::headRotationReturnSpeed)
            .Field("angleForLookingAtTarget", &PlayerCharacterView::angleForLookingAtTarget)
            .Field("maxHeadRotationAngle", &PlayerCharacterView::maxHeadRotationAngle)
            .Field("rotateHeadByY", &PlayerCharacterView::rotateHeadByY)
            .Field("chestRotationSpeed", &PlayerCharacterView::chestRotationSpeed)
            .Field("rotateChestByX", &PlayerCharacterView::rotateChestByX)
            .Field("pelvisRotationSpeed", &PlayerCharacterView::pelvisRotationSpeed)
            .Field("rotatePelvisByX", &PlayerCharacterView::rotatePelvisByX)
            .Field("rotateChestAndPelvis", &PlayerCharacterView::rotateChestAndPelvis)
            .Field("rotateToIdentity", &PlayerCharacterView::rotateToIdentity)
            .Field("blockHeadRotationOnActiveAbility", &PlayerCharacterView::blockHeadRotationOnActiveAbility);
    // Links to other objects go through CombatFields instead of plain Field. Refs takes the list
    // of renderers, Ref a single link. The animationController link is also what
    // PlayerAnimationController follows from a killed character to clear its shoot block.
    CombatConstructionSystem::CombatFields<PlayerCharacterView>(b)
        .Refs("playerMainRenderers", &PlayerCharacterView::playerMainRenderers)
        .Ref("weapon", &PlayerCharacterView::weapon)
        .Ref("animationController", &PlayerCharacterView::animationController)
        .Ref("characterCollider", &PlayerCharacterView::characterCollider)
        .Ref("headRotator", &PlayerCharacterView::headRotator)
        .Ref("chestRotator", &PlayerCharacterView::chestRotator)
        .Ref("pelvisRotator", &PlayerCharacterView::pelvisRotator);
}

}  // namespace

// Covers the same two components as MatchPlayerAnimationComponents::Register and adds the view, so
// a new animation component has to be added in both places to be known through either route.
void MatchPlayerAnimationModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    RegisterCharacterView(registry);
    PlayerAnimationController::Register(registry);
    PlayerAnimationEventsReceiver::Register(registry);
}

}  // namespace Quillory::Match
