/*
 * Switches a row of objects on from the front as the fraction grows and off again as it falls. The
 * count last shown is kept, so each update touches only the segments between the old and new
 * counts.
 */
#include "ui/progressindication/ProgressIndicationSegments.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "ui/RefList.h"

namespace Quillory::UI {

void ProgressIndicationSegments::Awake() {
    for (int32_t i = 0; i < static_cast<int32_t>(segments.size()); ++i) SetSegment(i, false);
    // An empty list keeps a divisor of 1, avoiding a division by zero.
    perSegment_ = segments.empty() ? 1.0f : 1.0f / static_cast<float>(segments.size());
}

void ProgressIndicationSegments::SetSegment(int32_t i, bool on) {
    if (i < 0 || i >= static_cast<int32_t>(segments.size())) return;
    if (auto* s = segments[i].Get(); s && s->gameObject()->activeSelf() != on) s->gameObject()->SetActive(on);
}

void ProgressIndicationSegments::SetProgress(float fraction) {
    const int32_t count = static_cast<int32_t>(segments.size());
    // Four segments make 0.25 each, so 0.6 gives 2.4 and shows 2. Full takes the count directly,
    // since rounding in the division could drop the last segment.
    const int32_t target = fraction >= 1.0f ? count : static_cast<int32_t>(fraction / perSegment_);
    for (int32_t i = shown_; i < target; ++i) SetSegment(i, true);
    for (int32_t i = target; i < shown_; ++i) SetSegment(i, false);
    shown_ = target;
}

void ProgressIndicationSegments::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ProgressIndicationSegments>("ProgressIndicationSegments")
        .Setter("segments", RefList(&ProgressIndicationSegments::segments));
}

}  // namespace Quillory::UI
