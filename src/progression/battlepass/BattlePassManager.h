/*
 * Keeps the current battle pass season behind one object and lets other code reach it through
 * static calls. Listeners subscribe through the static event accessors, which do not go through
 * the instance, then read values from Instance(), which can be null. The parsed configuration sits
 * in root_ and the chosen season in season_. Either can be empty, so Root() and Season() can
 * return null. The slide in BattlePassManagerUi works this way: an event arrives and it asks the
 * manager for the values to draw.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/config/ConfigSystem.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "progress/catalog/ItemParams.h"
#include "progress/catalog/TypeReward.h"
#include "progress/items/IBattlePassQueries.h"
#include "progression/battlepass/BattlePassRewardEntry.h"
#include "progression/battlepass/BattlePassRootConfig.h"
#include "progression/battlepass/BattlePassSeasonProgress.h"

namespace Quillory {

// The battle pass's entry point: parses the document, chooses the player's season once the server
// time is known, holds that season's progress, wraps item changes in progress batches and raises
// the pass's events. One per world, created by the start-up sequence.
class BattlePassManager : public IBattlePassQueries {
public:
    static constexpr const char* kPreferenceKey = "config_bp";
    static constexpr int32_t kDefaultGemsPerToken = 10;

    // The events live beside the manager, not inside it, so a listener can add or remove itself
    // whether or not an instance exists. A new event has to be declared above instance, because
    // members are destroyed in reverse order of declaration.
    struct Statics {
        Engine::Event<> SeasonChanged;
        Engine::Event<> SeasonStarted;
        Engine::Event<> SeasonEnded;
        Engine::Event<> SeasonMarkedEnded;
        // The argument is the level: the slide hands it straight to its level display, while its
        // token handler ignores the argument and asks the manager again.
        Engine::Event<int32_t> LevelChanged;
        Engine::Event<int32_t> TokensChanged;
        Engine::Event<int32_t> UnlockedLevelChanged;
        Engine::Event<> RewardTaken;
        // Last, so that it goes first and its listeners still find the events.
        std::unique_ptr<BattlePassManager> instance;
    };
    static Statics& S();
    static void CreateInstance();
    // Null while the slot is empty. The slot keeps ownership, so callers must not delete the
    // pointer; the slide fetches it anew in each method instead of storing it.
    static BattlePassManager* Instance() { return S().instance.get(); }

    static Engine::Event<>& SeasonChanged() { return S().SeasonChanged; }
    static Engine::Event<>& SeasonStarted() { return S().SeasonStarted; }
    static Engine::Event<>& SeasonEnded() { return S().SeasonEnded; }
    static Engine::Event<>& SeasonMarkedEnded() { return S().SeasonMarkedEnded; }
    static Engine::Event<int32_t>& LevelChanged() { return S().LevelChanged; }
    static Engine::Event<int32_t>& TokensChanged() { return S().TokensChanged; }
    static Engine::Event<int32_t>& UnlockedLevelChanged() { return S().UnlockedLevelChanged; }
    static Engine::Event<>& RewardTaken() { return S().RewardTaken; }

    BattlePassManager();
    ~BattlePassManager() override;
    BattlePassManager(const BattlePassManager&) = delete;
    BattlePassManager& operator=(const BattlePassManager&) = delete;

    // What the items ask.
    int64_t ServerTimeSeconds() override;
    std::optional<IBattlePassQueries::Season> CurrentSeason() override;

    void ParseConfig();
    void RefreshSeason();
    // Points into root_ itself, so the result must not be kept across a change of the
    // configuration.
    const BattlePassRootConfig* Root() const { return root_ ? &*root_ : nullptr; }
    const BattlePassSeasonConfig* FindSeason(const BattlePassRootConfig* root) const;
    bool IsChoicePending() const { return pendingChoice_.IsRunning(); }

    // Queries; each answers its neutral value without a season.
    BattlePassSeasonProgress* Season() const { return season_.get(); }
    bool IsUnlocked() const;
    int32_t Level() const;
    int32_t Tokens() const;
    // At the last level the slide divides Tokens() by this value to count the exchanges on offer,
    // so a caller has to handle 0 before dividing.
    int32_t NextLevelTokens() const;
    int32_t TokensToNextLevel() const;
    int32_t MaxLevel() const;
    // Can be null, so check it before reading the count.
    ItemParamsPtr CurrentLevelTokenCost() const;
    int32_t SeasonNumber() const;
    std::optional<std::string> SeasonName() const;
    int64_t StartTime() const;
    int64_t EndTime() const;
    int64_t TimeToStart() const;
    int64_t TimeLeft() const;
    int64_t TimeToNextLevelUnlock() const;
    int32_t UnlockedLevel() const;
    int32_t GemsPerToken() const;
    bool HasPremium() const;
    bool IsSeasonStarted() const;
    bool CanStartSeason() const;
    bool IsSeasonOver() const;
    bool IsFinishPending() const;
    // The slide's main switch: when this is false, it shows the locked panel in place of the
    // season.
    bool IsSeasonRunning() const;
    // Started, not finished and nothing left to take at the last level: the season can be completed.
    bool CanCompleteSeason() const;
    bool IsRewardTaken(int32_t level, TypeReward track) const;
    const BattlePassSeasonConfig::RewardTable* RewardsOfTrack(TypeReward track) const;
    ItemParamsPtr RewardOf(int32_t level, TypeReward track) const;
    const std::vector<BattlePassLevelEntry>* LevelEntries() const;
    const std::vector<int32_t>* SpecialRewardLevels() const;
    ItemParamsPtr PremiumPrice() const;
    ItemParamsPtr LevelsGemPrice(int32_t count) const;
    ItemParamsPtr MaxLevelReward() const;
    ItemParamsPtr MatchTokenReward(int32_t key) const;
    std::vector<BattlePassRewardEntryPtr> GetRewards(const std::vector<TypeReward>& tracks) const;

    // Operations; each refuses without a season.
    bool BuyPremium();
    bool BuyLevels(int32_t count);
    ItemParamsPtr TakeReward(int32_t level, TypeReward track);
    bool TakeFirstAvailableReward();
    bool TakeMaxLevelReward();
    bool MarkRewardGiven(int32_t level, TypeReward track);
    bool AddTokens(const ItemParamsPtr& item);
    bool StartSeason();
    void RequestSeasonFinish();
    bool EndSeason();

private:
    void Init();
    void ChooseSeason();
    void SetSeason(const BattlePassSeasonConfig& season, const std::optional<std::string>& text);
    void DropSeason();
    bool MarkSeasonEnded();
    std::optional<BattlePassRootConfig> LoadPreferenceCopy() const;
    static int64_t Now();

    std::optional<BattlePassRootConfig> root_;
    std::optional<std::string> text_;
    // Sole owner of the season's progress. Season() lends out the raw pointer, which dangles once
    // this is reset or replaced.
    std::unique_ptr<BattlePassSeasonProgress> season_;
    Engine::RoutineHandle pendingChoice_;
    // Tokens identify one registration each and fit only the event type they came from. The level
    // token belongs to an event without an argument, although LevelChanged carries an int32_t.
    Engine::Event<int32_t>::Token tokensRelay_ = 0;
    Engine::Event<>::Token levelRelay_ = 0;
    Engine::Event<int32_t>::Token unlockRelay_ = 0;
    Engine::Event<>::Token syncToken_ = 0;
    ConfigSystem::Token configToken_ = 0;
    Engine::Event<>::Token statisticsToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace Quillory
