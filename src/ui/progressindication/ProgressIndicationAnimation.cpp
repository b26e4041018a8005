/*
 * Turns a fraction into a time within an animation clip and keeps that time for readers.
 */
#include "ui/progressindication/ProgressIndicationAnimation.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"

namespace Quillory::UI {

void ProgressIndicationAnimation::Awake() {
    // A clip that is not legacy is only reported; the component carries on with it.
    if (animationClip && !animationClip->legacy) {
        Engine::Debug::LogError("Animation clip must be legacy for using in ProgressIndicationAnimation on " +
                                gameObject()->name());
    }
}

void ProgressIndicationAnimation::SetProgress(float fraction) {
    if (!animationClip || !animationObject) return;
    // A 2 second clip at fraction 0.25 gives 0.5. The fraction is not clamped here.
    sampledTime_ = animationClip->length() * fraction;
}

void ProgressIndicationAnimation::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ProgressIndicationAnimation>("ProgressIndicationAnimation")
        .Reference("animationObject", &ProgressIndicationAnimation::animationObject);
}

}  // namespace Quillory::UI
