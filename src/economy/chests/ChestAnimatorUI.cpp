/*
 * Passes the clip event named FireCardAppear on as CardAppear, which ChestAnimatorController
 * subscribes to for its count step, and reports other names as not handled.
 */
#include "economy/chests/ChestAnimatorUI.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

bool ChestAnimatorUI::OnAnimationEvent(const Animation::AnimationEvent& e) {
    if (e.functionName != "FireCardAppear") return false;
    FireCardAppear();
    return true;
}

void ChestAnimatorUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ChestAnimatorUI>("ChestAnimatorUI")
        .Reference("chestTop", &ChestAnimatorUI::chestTop)
        .Reference("chestBot", &ChestAnimatorUI::chestBot)
        .Reference("shine", &ChestAnimatorUI::shine)
        .Reference("_animationStep", &ChestAnimatorUI::_animationStep);
}

}  // namespace Quillory
