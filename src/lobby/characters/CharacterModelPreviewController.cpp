/*
 * Passes the skip-start choice to a preview model's animator and registers the component's fields.
 */
#include "lobby/characters/CharacterModelPreviewController.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/RefList.h"

namespace Quillory::Lobby {

void CharacterModelPreviewController::SetSkipStart(bool skip) {
    // The flag is stored before the animator is looked up, so the choice is kept even when no
    // animator is set.
    skipStartAnimation = skip;
    if (auto* a = previewAnimator.Get()) a->SetBool(kSkipStart, skip);
}

void CharacterModelPreviewController::Register(Engine::ComponentRegistry& registry) {
    using C = CharacterModelPreviewController;
    registry.Register<C>("CharacterModelPreviewController")
        .Reference("previewAnimator", &C::previewAnimator)
        .Field("skipStartAnimation", &C::skipStartAnimation)
        .Setter("playerMainRenderers", UI::RefList(&C::playerMainRenderers));
}

}  // namespace Quillory::Lobby
