#include "visuals/rendering/ChangeScaleAfterAnimation.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory {

void ChangeScaleAfterAnimation::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ChangeScaleAfterAnimation>("ChangeScaleAfterAnimation").Field("targetScale", &ChangeScaleAfterAnimation::targetScale);
}

void ChangeScaleAfterAnimation::LateUpdate() {
    // Rewriting an equal scale would only mark the subtree's matrices stale every frame.
    if (transform()->localScale() != targetScale) transform()->SetLocalScale(targetScale);
}

}  // namespace Quillory
