/*
 * Finds each new event's place by binary search: time 0.5 added to 0.2, 0.5, 0.9 goes in at index
 * 2.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace Animation {

void AnimationClip::AddEvent(AnimationEvent e) {
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(at, std::move(e));
}

}  // namespace Animation
