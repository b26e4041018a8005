/*
 * Counts battles, kills and trophy records by reading a value, changing it and writing it back
 * through the links of the current world. UseProgress points those links at the progress slot, and
 * Init subscribes to trophy changes. Without a read link the values fall back to defaults, and
 * without a write link changes are dropped.
 */
#include "match/stats/PlayerStatistics.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <sstream>

#include "platform/engine/World.h"
#include "progress/catalog/ItemIds.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/PlayerStatisticsSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/ProgressCommandSink.h"
#include "progress/sync/ProgressSyncManager.h"

namespace Quillory::Match {

PlayerStatistics::Links& PlayerStatistics::GetLinks() { return Engine::World::Current().Statics<PlayerStatistics>().links; }

void PlayerStatistics::UseProgress() {
    auto& l = GetLinks();
    l.read = [](const std::string& key) -> std::optional<int32_t> {
        auto* slot = ProgressSlotRegistry::GetAs<PlayerStatisticsSlot>(ProgressSlotId::PlayerStatistics);
        if (!slot) return std::nullopt;
        const auto it = slot->Values().find(key);
        // A missing key and a value that is not an integer both read as none, so Get falls back to
        // the default.
        if (it == slot->Values().end() || !it->is_number_integer()) return std::nullopt;
        return it->get<int32_t>();
    };
    l.write = [](const std::string& key, int32_t value) {
        auto* slot = ProgressSlotRegistry::GetAs<PlayerStatisticsSlot>(ProgressSlotId::PlayerStatistics);
        if (!slot) return;
        // The slot is changed before the command is queued, so a Get that follows at once already
        // sees the new value.
        slot->SetValue(key, value);
        ProgressCommandSink::Queue(Engine::Json{{key, value}}, ProgressCommand::UpdatePlayerStatistic, slot);
    };
    l.beginBatch = [](ProgressOperation op) { ProgressSyncManager::Instance().BeginChanges(op); };
    l.endBatch = [] { ProgressSyncManager::Instance().EndChanges(); };
}

namespace {
constexpr int32_t PlayerStatisticsTrophyItem = static_cast<int32_t>(ItemIds::StatId::PlayerTrophies);
}  // namespace

Engine::Event<>& PlayerStatistics::Changed() { return Engine::World::Current().Statics<PlayerStatistics>().changed; }

void PlayerStatistics::Init() {
    auto& s = Engine::World::Current().Statics<PlayerStatistics>();
    // The flag is kept per world; a second run would subscribe again and handle each trophy change
    // twice.
    if (s.initialised) return;
    s.initialised = true;
    // A trophy source wired before Init is kept; the inventory count only fills the gap.
    if (!s.links.currentTrophies) {
        s.links.currentTrophies = [] {
            return InventoryManager::Instance().GetCount(*ItemParams::Create(PlayerStatisticsTrophyItem));
        };
    }
    InventoryManager::Instance().ItemChanged.Add([](const ItemParamsPtr& item) {
        if (!item || item->Id() != PlayerStatisticsTrophyItem) return;
        OnTrophiesChanged(GetLinks().currentTrophies());
    }).Detach();
    PlayerStatisticsSlot::StatisticsChanged().Add([] { Changed().Raise(); }).Detach();
}

int32_t PlayerStatistics::Default(const char* key) {
    if (!std::strcmp(key, Trophies) || !std::strcmp(key, SeasonTrophies)) {
        return GetLinks().currentTrophies ? GetLinks().currentTrophies() : 0;
    }
    if (!std::strcmp(key, ReviewState)) return -2;
    return 0;
}

// Reading can write: a missing trophy record or battle-pass flag is stored on the first read. With
// 120 trophies and no record, Get(Trophies) stores and returns 120; later reads return that record
// even if the trophies fall.
int32_t PlayerStatistics::Get(const char* key) {
    auto& l = GetLinks();
    if (auto v = l.read ? l.read(key) : std::nullopt) return *v;
    const int32_t d = Default(key);
    // The trophy records and the battle-pass flag start as their defaults, written down.
    if (!std::strcmp(key, Trophies) || !std::strcmp(key, SeasonTrophies) || !std::strcmp(key, BattlePassFlag)) Set(key, d);
    return d;
}

void PlayerStatistics::Set(const char* key, int32_t value) {
    if (GetLinks().write) GetLinks().write(key, value);
}

namespace {
// Rounds to two decimals: 7 kills and 3 deaths give 2.3333, then 233 hundredths, then 2.33.
float Round2(float v) { return std::round(v * 100.0f) / 100.0f; }
}  // namespace

float PlayerStatistics::KillDeathRatio() {
    const int32_t k = Get(Kills), d = Get(Deaths);
    // With no deaths the kill count itself is the ratio, which avoids a division by zero.
    return d == 0 ? static_cast<float>(k) : Round2(static_cast<float>(k) / static_cast<float>(d));
}

float PlayerStatistics::WinRate() {
    const int32_t v = Get(Victories), b = Get(RankedBattles);
    return b == 0 ? static_cast<float>(v) : Round2(static_cast<float>(v) / static_cast<float>(b));
}

std::string PlayerStatistics::RatioText(float ratio) {
    if (ratio < 0.0f) return "--";
    std::ostringstream out;
    // The classic locale keeps a point as the decimal mark whatever the global locale is; 2.33
    // gives "2.33" and 2.0 gives "2".
    out.imbue(std::locale::classic());
    out << ratio;
    return out.str();
}

void PlayerStatistics::OnMatchReward(MatchResult result, GameMode mode, const std::string& sceneName) {
    if (sceneName == "Tutorial") return;
    auto& l = GetLinks();
    if (l.beginBatch) l.beginBatch(ProgressOperation::Analytics);
    const int32_t next = Get(AllBattles) + 1;
    // The first seven matches send EndMatch_1 to EndMatch_7; the eighth is still counted but sends
    // no event.
    if (next <= kCountedEndMatches && l.analyticsEvent) l.analyticsEvent("EndMatch_" + std::to_string(next));
    Set(AllBattles, next);
    if (l.endBatch) l.endBatch();
    // A training match has moved AllBattles by now but stays out of the ranked figures. A draw
    // moves RankedBattles alone.
    if (IsTraining(mode)) return;
    if (l.beginBatch) l.beginBatch(ProgressOperation::BattleEnd_Stats);
    Set(RankedBattles, Get(RankedBattles) + 1);
    if (result == MatchResult::Defeat) Set(Defeats, Get(Defeats) + 1);
    if (result == MatchResult::Victory) Set(Victories, Get(Victories) + 1);
    if (l.endBatch) l.endBatch();
}

void PlayerStatistics::OnPlayerKilled(bool killerIsPlayer, bool killerIsLocal, bool victimIsLocal) {
    // A kill by something other than a player changes neither counter.
    if (!killerIsPlayer) return;
    if (killerIsLocal) {
        Set(Kills, Get(Kills) + 1);
    } else if (victimIsLocal) {
        Set(Deaths, Get(Deaths) + 1);
    }
}

void PlayerStatistics::OnTrophiesChanged(int32_t trophies) {
    // Records only rise: with a record of 150, a drop to 130 writes nothing and a rise to 160
    // stores 160.
    if (trophies > Get(Trophies)) Set(Trophies, trophies);
    if (trophies > Get(SeasonTrophies)) Set(SeasonTrophies, trophies);
}

void PlayerStatistics::OnSelectedCharacterChanged(const std::string& name) {
    std::string lower = name;
    // The unsigned char parameter matters, as std::tolower is undefined for negative char values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "damager") Set(SelectedCharacterFlag, 1);
}

void PlayerStatistics::SetBattlePassFlag(int32_t value) {
    if (Get(BattlePassFlag) != value) Set(BattlePassFlag, value);
}

}  // namespace Quillory::Match
