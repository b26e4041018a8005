/*
 * Plays a move between two local positions. Play rewinds progress and enables the component, and
 * each Update advances progress, evaluates the curves, writes the position and disables the
 * component at the end.
 */
#include "ui/effects/CustomTweenPosition.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace Quillory::UI {

void CustomTweenPosition::Awake() {
    cached_ = transform();
    const glm::vec3 p = cached_->localPosition();
    // Axes that are not animated keep these values, so they stay where the object was at Awake.
    currentX = p.x;
    currentY = p.y;
    currentZ = p.z;
}

void CustomTweenPosition::Play() {
    progress = 0.0f;
    SetEnabled(true);
}

void CustomTweenPosition::ResetToStart() {
    // Sets all three axes, animated or not, and leaves progress and the current values alone.
    if (cached_) cached_->SetLocalPosition(from);
}

void CustomTweenPosition::Update() {
    // A duration of 0 ends on the first frame.
    progress = duaration > 0.0f ? progress + Engine::Time::deltaTime() / duaration : 1.0f;
    auto axis = [&](bool on, const Curves::AnimationCurve& curve, float a, float b, float& value) {
        if (!on) return;
        const float w = curve.Evaluate(progress);
        // The weight is not clamped: from 10 to 20, a curve value of 1.2 gives 22, an overshoot.
        value = a * (1.0f - w) + w * b;
    };
    axis(animateX, xTrajectoryCurve, from.x, to.x, currentX);
    axis(animateY, yTrajectoryCurve, from.y, to.y, currentY);
    axis(animateZ, zTrajectoryCurve, from.z, to.z, currentZ);
    if (cached_) cached_->SetLocalPosition({currentX, currentY, currentZ});
    if (progress >= 1.0f) SetEnabled(false);
}

void CustomTweenPosition::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CustomTweenPosition>("CustomTweenPosition")
        .Field("from", &CustomTweenPosition::from)
        .Field("to", &CustomTweenPosition::to)
        .Field("animateX", &CustomTweenPosition::animateX)
        .Field("duaration", &CustomTweenPosition::duaration)
        .Field("progress", &CustomTweenPosition::progress)
        .Field("currentX", &CustomTweenPosition::currentX);
}

}  // namespace Quillory::UI
