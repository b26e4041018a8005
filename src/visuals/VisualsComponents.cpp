/*
 * Passes the component registry to eleven visual classes in turn, so that each adds its own entry
 * under which templates can create it. The same eleven calls, in the same order, open
 * VisualsModule::RegisterTypes, so a class added to or taken from one list leaves the two
 * different unless the other changes as well.
 */
#include "visuals/VisualsComponents.h"

#include "visuals/AboveHeadUIController.h"
#include "visuals/CanShowPlayerGameObject.h"
#include "visuals/CanShowPlayerParticle.h"
#include "visuals/CharacterTargetCircle.h"
#include "visuals/CharacterViewSortController.h"
#include "visuals/CharacterViewSortManager.h"
#include "visuals/DamagePopup.h"
#include "visuals/DamagePopupController.h"
#include "visuals/PlayerGrassVisualController.h"
#include "visuals/Rotator.h"
#include "visuals/SkinLinks.h"

namespace Quillory {

void VisualsComponents::Register(Engine::ComponentRegistry& registry) {
    SkinLinks::Register(registry);
    AboveHeadUIController::Register(registry);
    DamagePopup::Register(registry);
    DamagePopupController::Register(registry);
    CharacterTargetCircle::Register(registry);
    CharacterViewSortController::Register(registry);
    CharacterViewSortManager::Register(registry);
    PlayerGrassVisualController::Register(registry);
    CharacterVisualManager::CanShowPlayerGameObject::Register(registry);
    CharacterVisualManager::CanShowPlayerParticle::Register(registry);
    Rotator::Register(registry);
}

}  // namespace Quillory
