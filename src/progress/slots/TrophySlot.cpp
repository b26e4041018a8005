/*
 * Keeps trophy counts by owner, the claimed and unobtained reward ids, and the current season, and
 * converts them to and from the slot's tree. Adding and removing trophies look up the owner's
 * entry, work out the new count and pass it to Store, which replaces the entry. The tree holds
 * only owners and counts, so the item id is worked out again from the owner on reading. None of
 * the changing methods here saves the slot.
 */
#include "progress/slots/TrophySlot.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "progress/data/SaturatingMath.h"
#include "progress/slots/base/SlotValue.h"
#include "platform/engine/JsonText.h"

namespace Quillory {

namespace {

// An ordered_set iterates in insertion order, so the ids are listed in the order they were added.
Engine::Json ListOf(const TrophySlot::IdSet& set) {
    Engine::Json list = Engine::Json::array();
    for (int32_t id : set) list.push_back(id);
    return list;
}

}  // namespace

// Each owner has one entry, and a new item takes its place instead of the held item's count being
// changed.
void TrophySlot::Store(int32_t owner, int32_t id, int32_t count) {
    auto item = ItemParams::Create(id, count);
    item->SetOwner(owner);
    trophies_.insert_or_assign(owner, std::move(item));
}

Engine::Json TrophySlot::Data() {
    Engine::Json t = Engine::Json::object();
    // The item id is not written; ApplyDictionary restores it from the owner.
    for (const auto& [owner, item] : trophies_) t[std::to_string(owner)] = item->Count();
    return Engine::Json{{"t", t},
                        {"r", ListOf(claimed_)},
                        {"s", ListOf(claimedSeason_)},
                        {"u", ListOf(unobtained_)},
                        {"i", seasonId_}};
}

void TrophySlot::Clear() {
    trophies_.clear();
    claimed_.clear();
    claimedSeason_.clear();
    unobtained_.clear();
    seasonId_ = kNoSeason;
    seasonData_.clear();
}

std::optional<Engine::Json> TrophySlot::SeasonData() const {
    if (seasonData_.empty()) return std::nullopt;
    // Parsed anew on each call, without exceptions: bad text comes back as a discarded value,
    // which is checked next.
    Engine::Json value = Engine::JsonText::Parse(seasonData_, nullptr, false);
    if (value.is_discarded()) {
        Engine::Debug::LogError("TrophySlot error: season data is not readable!");
        return std::nullopt;
    }
    return value;
}

ItemParamsPtr TrophySlot::GetTrophyEntry(int32_t ownerId) const {
    const auto it = trophies_.find(ownerId);
    return it == trophies_.end() ? nullptr : it->second;
}

// Here id is the owner, not the item id: 0 asks for the player's trophies. The result has at most
// one entry.
std::vector<ItemParamsPtr> TrophySlot::GetStatItems(ItemType itemType, int32_t id) const {
    std::vector<ItemParamsPtr> result;
    if (itemType != ItemType::Stats) return result;
    if (auto entry = GetTrophyEntry(id)) result.push_back(std::move(entry));
    return result;
}

void TrophySlot::AddTrophies(const ItemParams& item) {
    if (item.Id() != kPlayerTrophies && item.Id() != kCatTrophies) {
        Engine::Debug::LogError("Wrong Add Trophy Index! " + std::to_string(item.Id()));
        return;
    }
    const auto held = GetTrophyEntry(item.Owner());
    // An owner without an entry starts from 0.
    Store(item.Owner(), item.Id(), SaturatingMath::Add(item.Count(), held ? held->Count() : 0));
}

bool TrophySlot::RemoveTrophies(const ItemParams& item) {
    if (item.Count() <= 0) return false;
    if (item.Id() != kPlayerTrophies && item.Id() != kCatTrophies) {
        Engine::Debug::LogError("Wrong Ramove Trophy Index! " + std::to_string(item.Id()));
        return false;
    }
    const auto held = GetTrophyEntry(item.Owner());
    // All or nothing: with 50 held, removing 60 changes nothing and returns false, while removing
    // 50 succeeds and leaves an entry with count 0.
    if (!held || held->Count() < item.Count()) return false;
    Store(item.Owner(), item.Id(), held->Count() - item.Count());
    return true;
}

void TrophySlot::MarkRewardClaimed(int32_t seasonId, int32_t rewardId, bool seasonReward) {
    // A season reward counts only for the current season; for another one nothing changes, and the
    // id stays among the unobtained. For other rewards seasonId is ignored.
    if (seasonReward && seasonId != seasonId_) return;
    (seasonReward ? claimedSeason_ : claimed_).insert(rewardId);
    unobtained_.erase(rewardId);
}

void TrophySlot::ApplyDictionary(const Engine::Json& dictionary) {
    if (dictionary.is_null()) {
        Engine::Debug::LogError("TrophySlot error: data is null!");
        return;
    }
    trophies_.clear();
    claimed_.clear();
    claimedSeason_.clear();
    unobtained_.clear();
    // The season text is emptied here and comes back only if the dictionary has "scsd", a key that
    // Data() does not write.
    seasonData_.clear();
    try {
        const auto t = dictionary.find("t");
        if (t != dictionary.end() && t->is_object()) {
            for (auto it = t->begin(); it != t->end(); ++it) {
                const int32_t owner = SlotValue::KeyToInt32(it.key());
                // Owner 0 is the player and any other owner a cat: {"0": 120, "5": 30} gives item
                // 3003 with 120 and item 7003 with 30 for owner 5.
                Store(owner, owner != 0 ? kCatTrophies : kPlayerTrophies, SlotValue::ToInt32(it.value()));
            }
        }
        for (auto [key, set] : {std::pair{"r", &claimed_}, std::pair{"s", &claimedSeason_}, std::pair{"u", &unobtained_}}) {
            const auto list = dictionary.find(key);
            // A missing or non-array list leaves its set empty, as it was cleared above.
            if (list == dictionary.end() || !list->is_array()) continue;
            for (const auto& e : *list) set->insert(SlotValue::ToInt32(e));
        }
        const auto i = dictionary.find("i");
        // Unlike the collections, the season id is not reset first, so a missing or non-integer
        // "i" keeps the current season.
        if (i != dictionary.end() && i->is_number_integer()) seasonId_ = SlotValue::ToInt32(*i);
        const auto s = dictionary.find("scsd");
        if (s != dictionary.end() && s->is_string()) seasonData_ = s->get<std::string>();
    } catch (const std::exception& e) {
        Engine::Debug::LogError("TrophySlot error: parsing data!");
        Engine::Debug::LogError(e.what());
    }
}

}  // namespace Quillory
