/*
 * Adds one progress per enemy kill, unless a forbidden pickable was collected since the match
 * started. One listener fills collected_, the match start empties it, and the kill handler
 * compares it with the settings' list.
 */
#include "progression/tasks/GameTaskActionKillPlayer.h"

#include <algorithm>

#include "match/scene/GameController.h"
#include "match/world/pickables/PickableItem.h"
#include "progression/tasks/GameTaskEventsRelay.h"

namespace Quillory {

void GameTaskActionKillPlayer::Subscribe() {
    Listen(GameTaskEventsRelay::EnemyKilled(), [this] {
        if (!CheckContext()) return;
        const auto& list = settings_.ListIntParams();
        // With a list of 4, collecting type 4 blocks later kills but leaves earlier ones counted.
        for (int32_t type : collected_) {
            if (std::find(list.begin(), list.end(), type) != list.end()) return;
        }
        AddProgress(1);
    });
    Listen(GameTaskEventsRelay::PickableCollected(), [this](Match::PickableItem* pickable) {
        if (!pickable) return;
        const int32_t type = static_cast<int32_t>(pickable->pickableType);
        if (std::find(collected_.begin(), collected_.end(), type) == collected_.end()) collected_.push_back(type);
    });
    Listen(Match::GameController::S().matchStarted, [this] { collected_.clear(); });
}

}  // namespace Quillory
