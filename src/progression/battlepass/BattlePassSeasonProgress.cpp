/*
 * Turns owned tokens into levels, hands out level rewards and carries the season from start to
 * finish. Level, tokens and premium access are read from the item managers on each call, and the
 * season marks from the slot, so little is cached here beyond the last unlocked level seen. A
 * token change and a one-second timer both lead to LevelUpWithTokens, which pays for one level at
 * a time. Init must run before any of this reacts by itself. A season passes through StartSeason,
 * RequestFinish and EndSeason, in that order, and each checks the state it needs first.
 */
#include "progression/battlepass/BattlePassSeasonProgress.h"

#include <algorithm>

#include "core/singletons/CoroutineRunner.h"
#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "core/sounds/SoundTriggers.h"
#include "core/tools/RandomSource.h"
#include "lobby/LobbyController.h"
#include "match/scene/GameController.h"
#include "net/ZenithTime.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemSpendReason.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/RewardGiver.h"
#include "progress/slots/BattlePassSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressBatch.h"
#include "progress/sync/ProgressSyncManager.h"

namespace Quillory {

namespace {

ItemParamsPtr Item(int32_t id, int32_t count = 1) { return ItemParams::Create(id, count); }

bool Alive() {
    auto* world = Engine::World::CurrentOrNull();
    return world && !world->IsQuitting();
}

}  // namespace

BattlePassSeasonProgress::BattlePassSeasonProgress(BattlePassSeasonConfig season, int32_t gemsPerToken)
    : season_(std::move(season)), gemsPerToken_(gemsPerToken) {}

BattlePassSeasonProgress::~BattlePassSeasonProgress() {
    // Shutdown reaches into the coroutine runner and the deferred items manager, so it is skipped
    // when the world is missing or quitting.
    if (Alive()) Shutdown();
}

// Server time in seconds. The time and level methods below treat a value under 1 as a clock that
// is not known yet.
int64_t BattlePassSeasonProgress::Now() { return ZenithTime::ServerNowSeconds(); }

// May be null; the state queries that use it then answer false.
BattlePassSlot* BattlePassSeasonProgress::Slot() {
    return ProgressSlotRegistry::GetAs<BattlePassSlot>(ProgressSlotId::BattlePass);
}

int32_t BattlePassSeasonProgress::Level() const { return InventoryManager::Instance().GetCount(*Item(kLevelItem)); }

// Asks the deferred manager and not the inventory, so the figure can differ from OwnedTokens.
// Levelling works with this one, the max-level exchange with the owned count.
int32_t BattlePassSeasonProgress::Tokens() const {
    return DeferredItemsChangingManager::Instance().GetVisibleCount(Item(kPassTokens));
}

int32_t BattlePassSeasonProgress::OwnedTokens() const {
    return InventoryManager::Instance().GetCount(*Item(kPassTokens));
}

bool BattlePassSeasonProgress::HasPremium() const { return InventoryManager::Instance().IsOwned(*Item(kPassItem)); }

int32_t BattlePassSeasonProgress::EndTimeOffset() {
    auto& prefs = PrefsStorage::Instance();
    // 0 stands for nothing stored, which cannot clash with a drawn value because the range starts
    // at 1. Keeping the draw makes EndTime the same on every call: a config end of 1000000 with a
    // kept 300 gives 1000300.
    if (const int32_t kept = prefs.GetInt32OrDefault(kEndTimeOffsetKey, 0); kept != 0) return kept;
    const int32_t drawn = Core::RandomSource::Shared().Range(1, 900);
    prefs.SetInt32(kEndTimeOffsetKey, drawn);
    return drawn;
}

int64_t BattlePassSeasonProgress::TimeToStart() const {
    const int64_t now = Now();
    // -1 means the clock is unknown and 0 that the start has passed. With a start of 1000, a now
    // of 940 gives 60 and a now of 1200 gives 0.
    if (now < 1) return -1;
    return std::max<int64_t>(StartTime() - now, 0);
}

int64_t BattlePassSeasonProgress::TimeLeft() const {
    const int64_t now = Now();
    // Kept apart from 0 so that IsSeasonOver, which tests for exactly 0, does not end a season
    // only because the clock is unknown.
    if (now < 1) return -1;
    return std::max<int64_t>(EndTime() - now, 0);
}

int64_t BattlePassSeasonProgress::TimeToNextLevelUnlock() const {
    return season_.TimeToNextUnlock(Now(), season_.StartTime);
}

int32_t BattlePassSeasonProgress::NextLevelTokens() const {
    const auto cost = LevelTokenCost(Level() + 1);
    // 0 when the config has no cost for the next level, which makes TokensToNextLevel 0 as well.
    return cost ? cost->Count() : 0;
}

// Held at 0 when the tokens exceed the cost: for a cost of 100, 40 tokens leave 60 to go and 130
// leave 0.
int32_t BattlePassSeasonProgress::TokensToNextLevel() const { return std::max(0, NextLevelTokens() - Tokens()); }

ItemParamsPtr BattlePassSeasonProgress::PremiumPrice() const { return Item(kGems, season_.PriceBattlePassInGems); }

ItemParamsPtr BattlePassSeasonProgress::RewardOf(int32_t level, TypeReward track) const {
    return season_.RewardOf(level, track, season_.StartTime);
}

const BattlePassSeasonConfig::RewardTable& BattlePassSeasonProgress::RewardsOfTrack(TypeReward track) const {
    return track == TypeReward::Free ? season_.FreeRewards : season_.PaidRewards;
}

bool BattlePassSeasonProgress::IsRewardTaken(int32_t level, TypeReward track) const {
    auto* slot = Slot();
    return slot && slot->IsRewardReceived(level, track);
}

bool BattlePassSeasonProgress::IsStarted() const {
    auto* slot = Slot();
    return slot && slot->IsActive();
}

bool BattlePassSeasonProgress::IsFinishRequested() const {
    auto* slot = Slot();
    return slot && slot->FakeEnded();
}

bool BattlePassSeasonProgress::IsEndMarked() const {
    auto* slot = Slot();
    return slot && slot->EndMarked();
}

bool BattlePassSeasonProgress::CanStartSeason() const {
    // The test for exactly 0 rejects a future start as well as the -1 of an unknown clock.
    return !IsStarted() && TimeToStart() == 0 && TimeLeft() > 0;
}

bool BattlePassSeasonProgress::IsSeasonOver() const {
    // Once the finish is requested this turns false and IsFinishPending takes over, so a started
    // season is never in both states.
    return IsStarted() && (TimeLeft() == 0 || IsEndMarked()) && !IsFinishRequested();
}

bool BattlePassSeasonProgress::IsFinishPending() const { return IsStarted() && IsFinishRequested(); }

void BattlePassSeasonProgress::Init() {
    LevelUpWithTokens();
    UpdateUnlockedLevel();
    auto& deferred = DeferredItemsChangingManager::Instance();
    // A second Init replaces the earlier handler; with two of them every token change would be
    // handled twice.
    if (itemSubscribed_) deferred.OnChanged.Remove(itemToken_);
    itemToken_ = deferred.OnChanged.Add([this](const ItemParamsPtr& item) { OnItemChanged(item); }).Detach();
    itemSubscribed_ = true;
}

void BattlePassSeasonProgress::Shutdown() {
    // Stopped before the subscription check because the timer callback captures this and may run
    // without a subscription.
    Core::CoroutineRunner::StopAndClear(unlockTimer_);
    if (!itemSubscribed_) return;
    DeferredItemsChangingManager::Instance().OnChanged.Remove(itemToken_);
    itemSubscribed_ = false;
}

void BattlePassSeasonProgress::OnItemChanged(const ItemParamsPtr& item) {
    if (!item || item->Id() != kPassTokens) return;
    const int32_t tokens = Tokens();
    // Listeners get the count as it is before LevelUpWithTokens spends from it.
    tokensChanged_.Raise(tokens);
    Core::SoundTriggers::Get().battlePassTokensChanged.Raise(tokens);
    LevelUpWithTokens();
}

void BattlePassSeasonProgress::LevelUpWithTokens() {
    // The token spend below may come back here through the item-change event: run once more after.
    if (levelling_) {
        levelAgain_ = true;
        return;
    }
    levelling_ = true;
    do {
        // Cleared before the pass, so only a call that arrives during the pass causes another one.
        levelAgain_ = false;
        LevelUpOnce();
    } while (levelAgain_);
    levelling_ = false;
}

// Walks up from the current level, lowering a local token count by each cost. At level 3 with 250
// tokens and costs of 100, 120 and 150 for levels 4 to 6, it gains 4 and 5 and stops at 6 with 30
// left.
void BattlePassSeasonProgress::LevelUpOnce() {
    const int32_t max = MaxLevel();
    if (Level() >= max || Now() <= 0) return;
    int32_t tokens = Tokens();
    int32_t i = Level();
    while (i < max) {
        ++i;
        const auto cost = LevelTokenCost(i);
        if (!cost || tokens < cost->Count()) return;
        // Premium players skip the time lock. A free player stops here with the tokens unspent,
        // and UpdateUnlockedLevel tries again when a further level unlocks.
        if (!HasPremium() && Now() < UnlockTime(Level() + 1)) return;
        {
            // Groups the level gain and its token spend. The braces end the batch before the sound
            // and the next level, so each level has a batch of its own.
            ProgressBatch batch(ProgressOperation::BattleEnd_LevelUp);
            // The tokens go only for a level that was gained.
            if (!LevelUp(nullptr)) return;
            if (cost->Count() > 0) InventoryManager::Instance().Spend(cost->Clone(), ItemSpendReason::BPLevelUp);
        }
        if (auto* sounds = Sound::InLobbyInterfaceSoundsController::Instance()) sounds->PlayBattlePassGetLevel();
        tokens -= cost->Count();
    }
}

// Adds one level item and reports it. The price is only passed to analytics: nothing is charged
// here, and neither tokens nor the time lock are checked, so callers must do both.
bool BattlePassSeasonProgress::LevelUp(const ItemParamsPtr& price) {
    if (MaxLevel() - Level() <= 0) return false;
    auto& inventory = InventoryManager::Instance();
    auto level = Item(kLevelItem);
    if (!inventory.CanObtainFor(level)) return false;
    if (!inventory.Obtain(level, nullptr, ItemObtainSource::BattlePass)) return false;
    // Read after the level was obtained, so the rewards and the analytics describe the new level.
    const int32_t now = Level();
    const auto free = RewardOf(now, TypeReward::Free);
    const auto paid = RewardOf(now, TypeReward::Paid);
    Analytics::AnalyticsEvents::SendBattlePassLevelUp(
        Analytics::InhouseAnalytics::Instance(), HasPremium(), now, SeasonNumber(), price ? price->Count() : 0,
        free ? free->Count() : 0, paid ? paid->Count() : 0, SeasonName(), free ? free->Name() : std::string(),
        paid ? paid->Name() : std::string());
    levelChanged_.Raise();
    Core::SoundTriggers::Get().battlePassLevelUp.Raise();
    return true;
}

// Polls once a second for a newly unlocked level. The polling ends for premium players and at the
// last level, where the time lock no longer matters.
void BattlePassSeasonProgress::UpdateUnlockedLevel() {
    Core::CoroutineRunner::StopAndClear(unlockTimer_);
    if (HasPremium() || Level() >= MaxLevel()) return;
    // Scheduled before the returns below, so an unknown clock or a running match only puts the
    // check off by a second.
    unlockTimer_ = Core::CoroutineRunner::RunAfterDelay(1.0f, [this] {
        unlockTimer_ = {};
        UpdateUnlockedLevel();
    });
    const int64_t now = Now();
    if (now < 1 || Match::GameController::Instance()) return;
    const int32_t unlocked = season_.UnlockedLevelAt(now, season_.StartTime);
    // The first positive value is stored without an event, and only a later rise is announced.
    // Going from 0 to 4 is silent; going from 4 to 5 raises the event with 5 and spends waiting
    // tokens on levels.
    if (unlocked > 0 && unlockedLevel_ > 0) {
        if (unlockedLevel_ < unlocked) {
            unlockedLevel_ = unlocked;
            unlockedLevelChanged_.Raise(unlocked);
            LevelUpWithTokens();
        }
        return;
    }
    unlockedLevel_ = unlocked;
}

bool BattlePassSeasonProgress::BuyLevels(int32_t count, const ItemParamsPtr& price) {
    const int64_t now = Now();
    if (now <= 0 || count <= 0) return false;
    // Fewer levels left than asked: refuse before any level is gained.
    if (MaxLevel() - Level() < count) return false;
    // For a free player the highest level asked for decides: at level 7 with a count of 3, the
    // unlock time of level 10 must have come.
    if (!HasPremium() && now < UnlockTime(Level() + count)) return false;
    for (int32_t n = 0; n < count; ++n) {
        if (!LevelUp(price)) {
            LevelUpWithTokens();
            return false;
        }
    }
    // The next level may now be within reach of the tokens held, so levelling runs after a
    // purchase.
    LevelUpWithTokens();
    return true;
}

void BattlePassSeasonProgress::ShowNotObtainable() {
    Lobby::LobbyController::ShowConfirmation(Localisation::Localization::Get(RewardGiver::kTitleKey),
                                             Localisation::Localization::Get(RewardGiver::kTextKey),
                                             Localisation::Localization::Get(RewardGiver::kConfirmKey), nullptr, false);
}

// Gives one level's reward and returns it, or null on any refusal. The item is obtained first and
// marked as taken in the slot after that, so a failed obtain leaves the reward open for another
// try.
ItemParamsPtr BattlePassSeasonProgress::TakeLevelReward(int32_t level, TypeReward track) {
    const bool premium = HasPremium();
    if (!premium && track == TypeReward::Paid) return nullptr;
    // A level is taken only once reached, whatever its time lock says.
    if (level < 1 || level > Level()) return nullptr;
    if (!premium) {
        const int64_t now = Now();
        const bool timeOpen = now > 0 && UnlockTime(level) <= now;
        if (!timeOpen && Level() < level) return nullptr;
    }
    if (IsRewardTaken(level, track)) return nullptr;
    const auto reward = RewardOf(level, track);
    if (!reward) return nullptr;
    auto& inventory = InventoryManager::Instance();
    if (!inventory.CanObtainFor(reward)) {
        ShowNotObtainable();
        return nullptr;
    }
    // Opened only after all checks have passed, so a refused request starts no batch.
    ProgressBatch batch(ProgressOperation::BattlePassGetReward);
    if (!inventory.Obtain(reward->Clone(), nullptr, ItemObtainSource::BattlePass)) return nullptr;
    ProgressOperations::BattlePassGiveReward(level, track);
    return reward;
}

// Only sets the mark: no item is given, and the reached level and premium access are not looked
// at, unlike in TakeLevelReward.
bool BattlePassSeasonProgress::MarkRewardGiven(int32_t level, TypeReward track) {
    if (IsRewardTaken(level, track) || !RewardOf(level, track)) return false;
    return ProgressOperations::BattlePassGiveReward(level, track);
}

std::vector<BattlePassRewardEntryPtr> BattlePassSeasonProgress::CollectRewards(const std::vector<TypeReward>& tracks) const {
    std::vector<BattlePassRewardEntryPtr> rows;
    const int32_t level = Level();
    const bool premium = HasPremium();
    for (const TypeReward track : tracks) {
        for (int32_t l = 1; l <= level; ++l) {
            const auto reward = RewardOf(l, track);
            if (!reward || IsRewardTaken(l, track)) continue;
            // Untaken paid rewards are listed for free players too, but as locked. At level 3
            // without premium, asking for Free then Paid with nothing taken gives three open rows
            // and then three locked ones, if each level has both rewards.
            const bool locked = !(track == TypeReward::Free || (track == TypeReward::Paid && premium));
            rows.push_back(std::make_shared<BattlePassRewardEntry>(l, reward, locked, track));
        }
    }
    return rows;
}

// The premium player at the last level has the tokens of one more level and a reward to get for them.
bool BattlePassSeasonProgress::CanTakeMaxLevelReward() const {
    if (!HasPremium() || Level() < MaxLevel()) return false;
    const int32_t owned = OwnedTokens();
    // No level follows the last one, so its own cost is used again. At a cost of 200, 450 owned
    // tokens allow two exchanges and leave 50.
    const auto cost = LevelTokenCost(Level());
    // The test for more than 0 keeps a zero cost from giving the reward to a player without
    // tokens.
    return owned > 0 && cost && owned >= cost->Count() && MaxLevelReward();
}

bool BattlePassSeasonProgress::TakeMaxLevelReward() {
    if (!CanTakeMaxLevelReward()) return false;
    // CanTakeMaxLevelReward has just found both the cost and the reward present, so they are used
    // without a null check.
    const auto cost = LevelTokenCost(Level());
    const auto reward = MaxLevelReward();
    auto& inventory = InventoryManager::Instance();
    if (!inventory.CanObtainFor(reward)) {
        ShowNotObtainable();
        return false;
    }
    ProgressBatch batch(ProgressOperation::BattleEnd_Reward);
    return inventory.Exchange(reward->Clone(), cost->Clone(), ItemObtainSource::BattlePass,
                              ItemSpendReason::BPRewardMaxLevel);
}

bool BattlePassSeasonProgress::AddTokens(const ItemParamsPtr& item) {
    if (!item) return false;
    // Any currency is accepted here, not just pass tokens. Levelling is left to OnItemChanged.
    if (item->ItemType() != ItemType::Currency && item->Id() != kPassTokens) return false;
    auto& inventory = InventoryManager::Instance();
    if (!inventory.CanObtainFor(item)) return false;
    return inventory.Obtain(item->Clone(), nullptr, ItemObtainSource::BattlePass) != nullptr;
}

bool BattlePassSeasonProgress::StartSeason() {
    if (!CanStartSeason()) return false;
    const int64_t now = Now();
    // Repeats the time check on a single reading, because this same value is recorded as the start
    // and the clock may have moved since CanStartSeason.
    if (now < 1 || now < StartTime() || now >= EndTime()) return false;
    auto& inventory = InventoryManager::Instance();
    // Premium access of an earlier season ends here; there is nothing to spend without it.
    if (HasPremium()) inventory.Spend(Item(kPassItem), ItemSpendReason::StartBPSeason);
    ProgressOperations::BattlePassStartSeason(now, SeasonNumber());
    // Old levels are removed in full before one is given, so everyone starts at level 1: from
    // level 37, 37 items are spent and one is obtained. Tokens are not touched.
    if (const int32_t level = Level(); level > 0) inventory.Spend(Item(kLevelItem, level), ItemSpendReason::StartBPSeason);
    inventory.Obtain(Item(kLevelItem), nullptr, ItemObtainSource::BattlePass);
    return true;
}

void BattlePassSeasonProgress::RequestFinish() {
    // First half of closing a season: it sets the request that EndSeason insists on.
    if (IsSeasonOver()) ProgressOperations::BattlePassFakeEndSeason();
}

bool BattlePassSeasonProgress::EndSeason() {
    if (!IsStarted() || !IsFinishRequested()) return false;
    const int64_t now = Now();
    // An end mark in the slot closes the season whatever the clock says; without it the server
    // time must be known and have reached EndTime, offset included.
    if (!IsEndMarked() && (now <= 0 || now < EndTime())) return false;
    ProgressOperations::BattlePassEndSeason(now);
    return true;
}

}  // namespace Quillory
