/*
 * Holds the state changes of one ladder step that do more than set a field.
 */
#include "progression/trophyroad/TrophyRoadReward.h"

#include <algorithm>

namespace Sources::Scripts::TrophyRoad {

TrophyRoadReward::TrophyRoadReward(int32_t trophies, Quillory::ItemParamsPtr item, int32_t league, bool taken,
                                   bool special)
    : trophies_(trophies), item_(std::move(item)), league_(league), taken_(taken), special_(special) {}

void TrophyRoadReward::SetProgress(float fill, bool marker) {
    // Clamped so a caller may pass a raw ratio: 1.4 becomes 1 and -0.2 becomes 0.
    fill_ = std::clamp(fill, 0.0f, 1.0f);
    marker_ = marker;
}

void TrophyRoadReward::MarkTaken() {
    // Set before the event, so listeners already read IsTaken() as true.
    taken_ = true;
    changed_.Raise();
}

}  // namespace Sources::Scripts::TrophyRoad
