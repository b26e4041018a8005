/*
 * Turns a progress value into a frame of the move list, and on completion plays the arrow list by
 * time. SetMoveProgress and Update share the arrow's start time, where a negative value means that
 * the arrow is not playing.
 */
#include "visuals/rendering/FloorAnimatedPointer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace Quillory {

void FloorAnimatedPointer::Register(Engine::ComponentRegistry& registry) {
    registry.Register<FloorAnimatedPointer>("FloorAnimatedPointer")
        .Reference("renderer", &FloorAnimatedPointer::renderer)
        .Field("moveAnimationTextures", &FloorAnimatedPointer::moveAnimationTextures)
        .Field("arrowAnimationTextures", &FloorAnimatedPointer::arrowAnimationTextures)
        .Field("arrowAnimationPlayTime", &FloorAnimatedPointer::arrowAnimationPlayTime);
}

int32_t FloorAnimatedPointer::RoundHalfEven(float value) {
    const float lower = std::floor(value);
    const float diff = value - lower;
    int32_t n = static_cast<int32_t>(lower);
    // An exact half goes up only from an odd floor: 2.5 stays at 2, 3.5 becomes 4, and -1.5 has
    // floor -2 and stays there.
    if (diff > 0.5f || (diff == 0.5f && n % 2 != 0)) ++n;
    return n;
}

void FloorAnimatedPointer::Show(const std::vector<std::string>& frames, float position) {
    Render::Renderer* r = renderer.Get();
    if (!r || frames.empty()) return;
    const int32_t last = static_cast<int32_t>(frames.size()) - 1;
    // Position 0 is the first frame and 1 the last. Six frames at 0.5 give 2.5, hence index 2; the
    // clamp keeps positions outside 0 to 1 on a valid index.
    const int32_t i = std::clamp(RoundHalfEven(position * static_cast<float>(last)), 0, last);
    if (auto m = r->material()) m->SetMainTexture(frames[static_cast<size_t>(i)]);
}

void FloorAnimatedPointer::SetMoveProgress(float progress) {
    if (progress < 1) {
        arrowStart_ = -1;
        Show(moveAnimationTextures, progress);
    } else if (arrowStart_ < 0) {
        // Set only on the first call at or above 1, so repeated calls do not restart the arrow.
        // Falling below 1 resets it.
        arrowStart_ = Engine::Time::time();
    }
}

void FloorAnimatedPointer::Update() {
    if (arrowStart_ < 0) return;
    // A play time of zero or less jumps to the last frame and avoids the division. Once finished,
    // the clamp holds that frame.
    const float t = arrowAnimationPlayTime > 0 ? (Engine::Time::time() - arrowStart_) / arrowAnimationPlayTime : 1.0f;
    Show(arrowAnimationTextures, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace Quillory
