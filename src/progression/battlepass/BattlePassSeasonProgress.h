/*
 * Joins the season config, the player's items and the battle-pass slot behind one object that
 * screens can query and command. Queries work out their answer when called, while commands check
 * their own conditions and refuse with false or null. Three events report changes in tokens, level
 * and unlocked level. Automatic levelling and the unlock timer run between Init and Shutdown.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "progress/catalog/ItemParams.h"
#include "progress/catalog/TypeReward.h"
#include "progression/battlepass/BattlePassRewardEntry.h"
#include "progression/battlepass/BattlePassSeasonConfig.h"

namespace Quillory {

class BattlePassSlot;

// One season applied to the local player: tokens (6001) become levels (5003) under the free
// track's time lock, rewards of both tracks, the max-level exchange, the season's start and end.
// The level, tokens and premium access are owned items; the season facts are the battle-pass slot.
class BattlePassSeasonProgress {
public:
    // These ids carry player state: the number of kLevelItem owned is the level, and owning
    // kPassItem is premium access.
    static constexpr int32_t kPassTokens = 6001;
    static constexpr int32_t kLevelItem = 5003;
    static constexpr int32_t kPassItem = 1007;
    static constexpr int32_t kGems = 2001;
    // Prefs key of the drawn end offset. Renaming it causes a new draw and so moves the season end
    // for players who already have one.
    static constexpr const char* kEndTimeOffsetKey = "BR_OffsetEndTime";

    BattlePassSeasonProgress(BattlePassSeasonConfig season, int32_t gemsPerToken);
    ~BattlePassSeasonProgress();
    // The timer and the item handler capture this, so a copy would hold handles to callbacks bound
    // to another object.
    BattlePassSeasonProgress(const BattlePassSeasonProgress&) = delete;
    BattlePassSeasonProgress& operator=(const BattlePassSeasonProgress&) = delete;

    Engine::Event<int32_t>& TokensChanged() { return tokensChanged_; }
    Engine::Event<>& LevelChanged() { return levelChanged_; }
    // Raised only for a rise above an already known unlocked level, not for the first value read.
    Engine::Event<int32_t>& UnlockedLevelChanged() { return unlockedLevelChanged_; }

    const BattlePassSeasonConfig& Config() const { return season_; }
    int32_t Level() const;
    int32_t Tokens() const;
    int32_t OwnedTokens() const;
    int32_t MaxLevel() const { return season_.LevelCount(); }
    bool HasPremium() const;
    // 0 until a first value is read, and no longer updated once the player has premium or the last
    // level.
    int32_t UnlockedLevel() const { return unlockedLevel_; }
    // The config's end plus the stored offset. Compare times with this and not with
    // Config().EndTime, or the result will disagree with TimeLeft and EndSeason.
    int64_t EndTime() const { return season_.EndTime + EndTimeOffset(); }
    static int32_t EndTimeOffset();
    int32_t SeasonNumber() const { return season_.Number; }
    std::string SeasonName() const { return season_.Name(); }
    int64_t StartTime() const { return season_.StartTime; }
    int64_t TimeToStart() const;
    int64_t TimeLeft() const;
    int64_t TimeToNextLevelUnlock() const;
    ItemParamsPtr LevelTokenCost(int32_t level) const { return season_.LevelTokenCost(level); }
    int32_t NextLevelTokens() const;
    int32_t TokensToNextLevel() const;
    ItemParamsPtr PremiumPrice() const;
    // Depends on the current level as well as the count, so a price worked out before a level-up
    // may no longer apply.
    ItemParamsPtr LevelsGemPrice(int32_t count) const { return season_.LevelsGemPrice(count, Level()); }
    ItemParamsPtr LevelGemPrice(int32_t level) const { return season_.LevelGemPrice(level); }
    ItemParamsPtr MaxLevelReward() const { return season_.MaxLevelGems(gemsPerToken_); }
    ItemParamsPtr RewardOf(int32_t level, TypeReward track) const;
    const BattlePassSeasonConfig::RewardTable& RewardsOfTrack(TypeReward track) const;
    const std::vector<BattlePassLevelEntry>& LevelEntries() const { return season_.LevelEntries(season_.StartTime); }
    const std::optional<std::vector<int32_t>>& SpecialRewardLevels() const { return season_.SpecialRewardLevels(); }
    int64_t UnlockTime(int32_t level) const { return season_.UnlockTime(level, season_.StartTime); }
    bool IsRewardTaken(int32_t level, TypeReward track) const;
    bool IsStarted() const;
    bool IsFinishRequested() const;
    bool IsEndMarked() const;
    bool CanStartSeason() const;
    bool IsSeasonOver() const;
    bool IsFinishPending() const;

    void Init();
    void Shutdown();
    void LevelUpWithTokens();
    // Inside the caller's batch: `count` levels for `price`; refused whole when fewer levels remain.
    bool BuyLevels(int32_t count, const ItemParamsPtr& price);
    // Gains one level without charging for it; the price, which may be null, is only reported.
    bool LevelUp(const ItemParamsPtr& price);
    ItemParamsPtr TakeLevelReward(int32_t level, TypeReward track);
    bool MarkRewardGiven(int32_t level, TypeReward track);
    std::vector<BattlePassRewardEntryPtr> CollectRewards(const std::vector<TypeReward>& tracks) const;
    bool CanTakeMaxLevelReward() const;
    bool TakeMaxLevelReward();
    bool AddTokens(const ItemParamsPtr& item);
    bool StartSeason();
    void RequestFinish();
    bool EndSeason();

private:
    static int64_t Now();
    static BattlePassSlot* Slot();
    void UpdateUnlockedLevel();
    void OnItemChanged(const ItemParamsPtr& item);
    void LevelUpOnce();
    static void ShowNotObtainable();

    BattlePassSeasonConfig season_;
    // Set by the constructor in every case, so the 10 is never seen; MaxLevelReward passes it to
    // the config.
    int32_t gemsPerToken_ = 10;
    // Last value seen by the timer, kept so that a rise can be noticed.
    int32_t unlockedLevel_ = 0;
    Engine::RoutineHandle unlockTimer_;
    // Meaningful only while itemSubscribed_ is true.
    Engine::Event<const ItemParamsPtr&>::Token itemToken_ = 0;
    bool itemSubscribed_ = false;
    // Together with levelAgain_ this turns a nested levelling call into one more pass of the outer
    // loop.
    bool levelling_ = false;
    bool levelAgain_ = false;
    Engine::Event<int32_t> tokensChanged_;
    Engine::Event<> levelChanged_;
    Engine::Event<int32_t> unlockedLevelChanged_;
};

}  // namespace Quillory
