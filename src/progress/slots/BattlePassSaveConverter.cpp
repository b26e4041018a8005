/*
 * Turns a battle-pass record into a JSON object with one-letter keys and back. ToTree leaves out
 * fields that hold nothing to save, while FromTree starts from a default record and overwrites the
 * fields it finds, so an omitted field comes back as its default. Neither keeps state between
 * calls. A value that fails to convert makes FromTree throw before it has returned anything.
 */
#include "progress/slots/BattlePassSaveConverter.h"

#include <string>

#include "progress/slots/base/SlotValue.h"

namespace Quillory {

Engine::Json BattlePassSaveConverter::ToTree(const BattlePassSaveData& record) const {
    Engine::Json tree = Engine::Json::object();
    if (record.lastSeason != 0) tree[std::string(kLastSeason)] = record.lastSeason;
    if (record.currentSeason != 0) tree[std::string(kCurrentSeason)] = record.currentSeason;
    if (record.seasonEndMarked) tree[std::string(kEndMarked)] = 1;
    if (record.seasonActive) tree[std::string(kActive)] = 1;
    if (record.seasonFakeEnded) tree[std::string(kFakeEnded)] = 1;
    // Both -1 and 0 count as unset here, so a time of -1 is not written and reads back as 0.
    if (record.seasonStartTime > 0) tree[std::string(kStartTime)] = record.seasonStartTime;
    if (record.seasonEndTime > 0) tree[std::string(kEndTime)] = record.seasonEndTime;
    Engine::Json rewards = Engine::Json::object();
    for (const auto& [level, tracks] : record.receivedRewards) {
        Engine::Json list = Engine::Json::array();
        for (TypeReward t : tracks) list.push_back(static_cast<int32_t>(t));
        // JSON object keys are text: level 3 with tracks numbered 0 and 1 becomes "3": [0, 1], and
        // FromTree parses the key back into a number.
        rewards[std::to_string(level)] = std::move(list);
    }
    tree[std::string(kRewards)] = std::move(rewards);
    return tree;
}

BattlePassSaveData BattlePassSaveConverter::FromTree(const Engine::Json& tree) const {
    BattlePassSaveData record;
    // Points into the tree rather than copying; null means the key is absent.
    const auto get = [&tree](std::string_view key) -> const Engine::Json* {
        const auto it = tree.find(std::string(key));
        return it == tree.end() ? nullptr : &*it;
    };
    if (const auto* v = get(kLastSeason)) record.lastSeason = SlotValue::ToInt32(*v);
    if (const auto* v = get(kCurrentSeason)) record.currentSeason = SlotValue::ToInt32(*v);
    if (const auto* v = get(kEndMarked)) record.seasonEndMarked = SlotValue::ToBool(*v);
    if (const auto* v = get(kActive)) record.seasonActive = SlotValue::ToBool(*v);
    if (const auto* v = get(kFakeEnded)) record.seasonFakeEnded = SlotValue::ToBool(*v);
    if (const auto* v = get(kStartTime)) record.seasonStartTime = SlotValue::ToInt64(*v);
    if (const auto* v = get(kEndTime)) record.seasonEndTime = SlotValue::ToInt64(*v);
    if (const auto* r = get(kRewards); r && r->is_object()) {
        for (auto it = r->begin(); it != r->end(); ++it) {
            if (!it.value().is_array()) continue;
            std::vector<TypeReward> tracks;
            for (const auto& e : it.value()) tracks.push_back(static_cast<TypeReward>(SlotValue::ToInt32(e)));
            // An empty list is dropped, so a level found in the loaded record has at least one
            // track.
            if (!tracks.empty()) record.receivedRewards[SlotValue::KeyToInt32(it.key())] = std::move(tracks);
        }
    }
    return record;
}

}  // namespace Quillory
