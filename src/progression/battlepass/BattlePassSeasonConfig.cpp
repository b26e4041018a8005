/*
 * Reads one season from JSON and answers questions about its levels, prices, rewards and unlock
 * times. FromJson fills the public fields and throws on members of the wrong kind. LevelEntries
 * joins the level settings with both reward tables once and caches the result, and the reward and
 * unlock queries walk that list. The list and the special levels do not follow later changes to
 * the fields, so the fields must be final before the first query.
 */
#include "progression/battlepass/BattlePassSeasonConfig.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Debug.h"
#include "platform/localisation/Localization.h"

namespace Quillory {

namespace {

// Missing and null members keep their defaults; a member of the wrong kind fails the document.
template <class T>
void Read(const Engine::Json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    field = it->get<T>();
}

// JSON object keys are text, so level numbers are parsed here. The whole name must be consumed:
// "12" gives 12, while "12a" stops after two characters and throws. Text without digits, or a
// number too large for long, already throws inside stol.
int32_t LevelKey(const std::string& name) {
    size_t used = 0;
    const long value = std::stol(name, &used);
    if (used != name.size() || value < INT32_MIN || value > INT32_MAX) {
        throw std::invalid_argument("level key is not a number: " + name);
    }
    return static_cast<int32_t>(value);
}

// Gives nullopt for both a missing and a null member; a caller that must tell them apart checks
// contains itself. Keys that parse to the same level, such as "7" and "07", share one slot and the
// later one visited wins.
template <class V, class F>
std::optional<std::map<int32_t, V>> ReadMap(const Engine::Json& j, const char* key, F readValue) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return std::nullopt;
    if (!it->is_object()) throw std::invalid_argument(std::string("\"") + key + "\" is not an object");
    std::map<int32_t, V> out;
    for (auto m = it->begin(); m != it->end(); ++m) out[LevelKey(m.key())] = readValue(m.value());
    return out;
}

BattlePassLevelReward ReadReward(const Engine::Json& j) {
    BattlePassLevelReward r;
    if (!j.is_object()) throw std::invalid_argument("a level reward is not an object");
    Read(j, "r", r.IndexReward);
    Read(j, "c", r.Count);
    return r;
}

BattlePassLevelSettings ReadLevel(const Engine::Json& j) {
    BattlePassLevelSettings s;
    if (!j.is_object()) throw std::invalid_argument("a level setting is not an object");
    Read(j, "lpt", s.LevelPriceInToken);
    Read(j, "lpg", s.LevelPriceInGems);
    Read(j, "lpb", s.BlockTime);
    return s;
}

int32_t ReadInt(const Engine::Json& j) { return j.get<int32_t>(); }

ItemParamsPtr Gems(int32_t count) { return ItemParams::Create(BattlePassSeasonConfig::kGems, count); }

}  // namespace

// None can mean an unhandled track, an empty list or a first element that is itself none, so
// callers need only one null test.
ItemParamsPtr BattlePassLevelEntry::RewardsOf(TypeReward track) const {
    const std::vector<ItemParamsPtr>* list = nullptr;
    if (track == TypeReward::Free) list = &freeRewards;
    if (track == TypeReward::Paid) list = &paidRewards;
    if (!list || list->empty()) return nullptr;
    return list->front();
}

BattlePassSeasonConfig BattlePassSeasonConfig::FromJson(const Engine::Json& j) {
    if (!j.is_object()) throw std::invalid_argument("a season is not an object");
    BattlePassSeasonConfig c;
    Read(j, "ns", c.Number);
    if (auto it = j.find("n"); it != j.end() && !it->is_null()) c.NameKey = it->get<std::string>();
    Read(j, "s", c.StartTime);
    Read(j, "e", c.EndTime);
    Read(j, "m", c.CountTokenOnMaxLevel);
    Read(j, "p", c.PriceBattlePassInGems);
    if (auto m = ReadMap<BattlePassLevelReward>(j, "fr", ReadReward)) c.FreeRewards = std::move(*m);
    if (auto m = ReadMap<BattlePassLevelReward>(j, "pr", ReadReward)) c.PaidRewards = std::move(*m);
    c.SpecialRewards = ReadMap<int32_t>(j, "sr", ReadInt);
    // A missing "sr" becomes an empty table, while an explicit null stays unset.
    // SpecialRewardLevels passes that difference on.
    if (!c.SpecialRewards && !j.contains("sr")) c.SpecialRewards.emplace();
    if (auto it = j.find("rs"); it != j.end() && !it->is_null()) {
        if (!it->is_object()) throw std::invalid_argument("\"rs\" is not an object");
        BattlePassRewardConfig r;
        if (auto m = ReadMap<int32_t>(*it, "u", ReadInt)) r.UsualReward = std::move(*m);
        if (auto m = ReadMap<int32_t>(*it, "s", ReadInt)) r.SoloReward = std::move(*m);
        if (auto m = ReadMap<int32_t>(*it, "d", ReadInt)) r.DuoReward = std::move(*m);
        c.RewardConfig = std::move(r);
    }
    c.LevelSettings = ReadMap<BattlePassLevelSettings>(j, "lp", ReadLevel);
    // Same distinction for "lp": missing means zero levels, whereas null makes LevelCount log an
    // error.
    if (!c.LevelSettings && !j.contains("lp")) c.LevelSettings.emplace();
    return c;
}

std::string BattlePassSeasonConfig::Name() const {
    return NameKey ? Localisation::Localization::Get(*NameKey) : std::string();
}

// Counts the entries, not the highest key: keys 1, 2 and 5 give 3. The price methods compare level
// numbers with this count.
int32_t BattlePassSeasonConfig::LevelCount() const {
    if (!LevelSettings) {
        Engine::Debug::LogError("[BattlePass] ---- levelSettings == null !!");
        return 0;
    }
    return static_cast<int32_t>(LevelSettings->size());
}

// The pointer leads into the LevelSettings map and is valid only while that entry stays in place.
const BattlePassLevelSettings* BattlePassSeasonConfig::LevelSettingsOf(int32_t level) const {
    if (!LevelSettings) return nullptr;
    auto it = LevelSettings->find(level);
    return it == LevelSettings->end() ? nullptr : &it->second;
}

ItemParamsPtr BattlePassSeasonConfig::LevelTokenCost(int32_t level) const {
    // From the last level on, every step costs the max-level count.
    if (level < LevelCount()) {
        const auto* s = LevelSettingsOf(level);
        return s ? ItemParams::Create(kPassTokens, s->LevelPriceInToken) : nullptr;
    }
    return ItemParams::Create(kPassTokens, CountTokenOnMaxLevel);
}

ItemParamsPtr BattlePassSeasonConfig::LevelGemPrice(int32_t level) const {
    const auto* s = LevelSettingsOf(level);
    return s ? Gems(s->LevelPriceInGems) : nullptr;
}

ItemParamsPtr BattlePassSeasonConfig::LevelsGemPrice(int32_t count, int32_t currentLevel) const {
    if (count == 0 || !LevelSettings || LevelSettings->empty()) return nullptr;
    const int32_t levels = LevelCount();
    if (currentLevel >= levels) return nullptr;
    // The range is cut at the level count: 5 levels bought from level 8 of 10 cover only levels 8
    // and 9. The sum is taken in 64 bits so that a large count cannot overflow.
    const int64_t end = std::min<int64_t>(static_cast<int64_t>(currentLevel) + count, levels);
    int64_t sum = 0;
    for (int64_t level = currentLevel; level < end; ++level) {
        const auto* s = LevelSettingsOf(static_cast<int32_t>(level));
        // A gap in the settings cancels the whole price instead of charging for part of the range.
        if (!s) return nullptr;
        sum += s->LevelPriceInGems;
    }
    // Reached with a zero sum when the levels are free or when a negative count leaves the loop
    // empty; these give no price, as does a total beyond 32 bits.
    if (sum <= 0 || sum > INT32_MAX) {
        Engine::Debug::LogError("result <= 0 ! ERROR !!");
        return nullptr;
    }
    return Gems(static_cast<int32_t>(sum));
}

ItemParamsPtr BattlePassSeasonConfig::MaxLevelGems(int32_t gemsPerToken) const {
    const int64_t gems = static_cast<int64_t>(CountTokenOnMaxLevel) * gemsPerToken;
    // Multiplied in 64 bits and then clamped: 50000 tokens at 100000 gems each would be 5000000000
    // and becomes 2147483647.
    return Gems(static_cast<int32_t>(std::clamp<int64_t>(gems, INT32_MIN, INT32_MAX)));
}

// Rewards do not depend on seasonStart, but it is passed on because this call may be the one that
// builds the cached list.
ItemParamsPtr BattlePassSeasonConfig::RewardOf(int32_t level, TypeReward track, int64_t seasonStart) const {
    for (const auto& entry : LevelEntries(seasonStart)) {
        if (entry.level == level) return entry.RewardsOf(track);
    }
    return nullptr;
}

ItemParamsPtr BattlePassSeasonConfig::RewardFromTable(int32_t level, const RewardTable& table) {
    auto it = table.find(level);
    if (it == table.end() || it->second.IndexReward <= 0) return nullptr;
    return ItemParams::Create(it->second.IndexReward, it->second.Count);
}

// 0 stands for a missing table as well as for a key the table does not hold.
int32_t BattlePassSeasonConfig::UsualTokens(int32_t key) const {
    if (!RewardConfig) return 0;
    auto it = RewardConfig->UsualReward.find(key);
    return it == RewardConfig->UsualReward.end() ? 0 : it->second;
}

int64_t BattlePassSeasonConfig::UnlockTime(int32_t level, int64_t seasonStart) const {
    for (const auto& entry : LevelEntries(seasonStart)) {
        if (entry.level == level) return entry.unlockTime;
    }
    // An unknown level yields 0, the same value an entry could hold, so it does not by itself
    // prove that the level exists.
    return 0;
}

// Walks up to the first level still locked. With unlock times 1000, 1100 and 1150 for levels 1, 2
// and 3, time 1120 gives 2, and anything before 1000 gives 0.
int32_t BattlePassSeasonConfig::UnlockedLevelAt(int64_t time, int64_t seasonStart) const {
    int32_t level = 0;
    for (const auto& entry : LevelEntries(seasonStart)) {
        if (entry.unlockTime > time) break;
        level = entry.level;
    }
    return level;
}

int64_t BattlePassSeasonConfig::TimeToNextUnlock(int64_t now, int64_t seasonStart) const {
    // A clock reading below 1 yields 0, the same answer as when nothing is left to unlock.
    if (now < 1) return 0;
    for (const auto& entry : LevelEntries(seasonStart)) {
        // Strictly later: at the exact unlock time the level counts as open, which agrees with
        // UnlockedLevelAt.
        if (entry.unlockTime > now) return entry.unlockTime - now;
    }
    return 0;
}

const std::vector<BattlePassLevelEntry>& BattlePassSeasonConfig::LevelEntries(int64_t seasonStart) const {
    if (levelEntries_) return *levelEntries_;
    // Filled before the settings are checked, so a season without settings is cached as an empty
    // list too.
    levelEntries_.emplace();
    if (!LevelSettings) return *levelEntries_;
    // BlockTime is a wait on top of the previous level's, so the sum runs in the map's ascending
    // key order. Waits of 0, 100 and 50 from a start of 1000 unlock at 1000, 1100 and 1150.
    int64_t blocked = 0;
    for (const auto& [level, settings] : *LevelSettings) {
        blocked += settings.BlockTime;
        BattlePassLevelEntry entry;
        entry.level = level;
        entry.unlockTime = seasonStart + blocked;
        // One element is pushed per track even when there is no reward, so both lists have length
        // one and may hold a none.
        entry.freeRewards.push_back(RewardFromTable(level, FreeRewards));
        entry.paidRewards.push_back(RewardFromTable(level, PaidRewards));
        levelEntries_->push_back(std::move(entry));
    }
    return *levelEntries_;
}

const std::optional<std::vector<int32_t>>& BattlePassSeasonConfig::SpecialRewardLevels() const {
    if (specialLevels_) return *specialLevels_;
    // The outer optional records that the work was done, the inner one whether the season has a
    // special table. An unset table is therefore remembered as well and not worked out again.
    specialLevels_.emplace();
    if (SpecialRewards) {
        std::vector<int32_t> levels;
        // The levels are the map's values, listed in key order, so they are not necessarily
        // ascending and may repeat.
        for (const auto& [key, level] : *SpecialRewards) levels.push_back(level);
        *specialLevels_ = std::move(levels);
    }
    return *specialLevels_;
}

}  // namespace Quillory
