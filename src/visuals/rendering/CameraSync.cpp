/*
 * Copies the target camera's projection and pose onto the camera found at Start, on frames whose
 * number divides by the skip count.
 */
#include "visuals/rendering/CameraSync.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Quillory {

void CameraSync::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CameraSync>("CameraSync").Reference("targetCamera", &CameraSync::targetCamera).Field("framesSkip", &CameraSync::framesSkip);
}

void CameraSync::LateUpdate() {
    Render::Camera* own = own_.Get();
    const Render::Camera* target = targetCamera.Get();
    // The test for a positive skip comes first, since a modulo by zero is undefined. A skip of 3
    // copies on frames 0, 3, 6.
    if (framesSkip <= 0 || Engine::Time::frameCount() % framesSkip != 0 || !own || !target) return;
    // This camera's own projection kind picks the branch; the target's kind is not consulted or
    // copied.
    if (own->orthographic()) {
        own->SetOrthographicSize(target->orthographicSize());
        own->SetAspect(target->aspect());
    } else {
        own->SetFieldOfView(target->fieldOfView());
    }
    own->transform()->SetPosition(target->transform()->position());
    own->transform()->SetRotation(target->transform()->rotation());
}

}  // namespace Quillory
