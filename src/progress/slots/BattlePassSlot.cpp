/*
 * Runs the season life cycle on one in-memory record. StartSeason resets the record for a new
 * season, AddReceivedReward fills in its rewards, and EndSeason closes it but keeps the rewards.
 * Loading replaces the whole record.
 */
#include "progress/slots/BattlePassSlot.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

namespace Quillory {

void BattlePassSlot::ApplyDictionary(const Engine::Json& dictionary) {
    if (dictionary.is_null()) return;
    try {
        // The record is assigned after the conversion has finished, so an exception leaves the
        // previous one in place.
        record_ = converter_.FromTree(dictionary);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("Exception in battle pass slot parse data: {0}", e.what()));
    }
}

bool BattlePassSlot::AddReceivedReward(int32_t level, TypeReward track) {
    auto& tracks = record_.receivedRewards[level];
    if (std::find(tracks.begin(), tracks.end(), track) != tracks.end()) return false;
    tracks.push_back(track);
    return true;
}

bool BattlePassSlot::IsRewardReceived(int32_t level, TypeReward track) const {
    const auto it = record_.receivedRewards.find(level);
    return it != record_.receivedRewards.end() && std::find(it->second.begin(), it->second.end(), track) != it->second.end();
}

void BattlePassSlot::StartSeason(int64_t time, int32_t season) {
    record_.seasonActive = true;
    record_.currentSeason = season;
    record_.lastSeason = season;
    record_.seasonStartTime = time;
    record_.seasonEndTime = -1;
    record_.seasonFakeEnded = false;
    record_.seasonEndMarked = false;
    record_.receivedRewards.clear();
}

// After StartSeason(100, 4) and EndSeason(900), the current season is 0, the last season is still
// 4, the start is -1 and the end is 900. The flags for fake ended and end marked also stay as they
// were.
void BattlePassSlot::EndSeason(int64_t time) {
    record_.seasonActive = false;
    record_.currentSeason = 0;
    record_.seasonStartTime = -1;
    record_.seasonEndTime = time;
}

}  // namespace Quillory
