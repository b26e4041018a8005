#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/config/ConfigSystem.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "progress/catalog/ItemParams.h"
#include "progression/trophyroad/TrophyRoadClaimSeasonRewardData.h"
#include "progression/trophyroad/TrophyRoadEndSeasonData.h"
#include "progression/trophyroad/TrophyRoadReward.h"
#include "progression/trophyroad/TrophyRoadRewardsBalance.h"
#include "progression/trophyroad/TrophyRoadSeasonsBalance.h"

namespace Sources::Scripts::TrophyRoad {

// The trophy road: a ladder of rewards along the player's trophies (item 3003), a constant track
// and the seasonal track of the season the progress is in, and the change of seasons by date.
// Static in use; its state lives in the world.
class TrophyRoadModel {
public:
    using RewardPtr = std::shared_ptr<TrophyRoadReward>;
    using Ladder = std::map<int32_t, RewardPtr>;
    using Enqueue = std::function<void(std::function<void()> action, std::function<bool()> after,
                                       std::function<bool()> before)>;

    static constexpr const char* kStoredSeasonKey = "TR_cur_s";
    static constexpr int32_t kTrophiesItem = 3003;

    // What the model calls above or beside it; empty ones fall back to the running program's.
    struct Links {
        std::function<bool()> hasRunningTutorial;  // none: no tutorial runs
        Enqueue enqueue;                           // none: the interface action queue
        std::function<int64_t()> serverNow;        // none: the server clock
        std::function<std::shared_ptr<const Quillory::TrophyRoadRewardsBalance>()> rewardsBalance;
        std::function<std::shared_ptr<const Quillory::TrophyRoadSeasonsBalance>()> seasonsBalance;
        std::function<bool()> lobbyMainOnTop;      // none: the lobby's main window is in front
        std::function<void()> showRoad;
        std::function<void()> hideRoad;
        std::function<void(Quillory::TrophyRoadEndSeasonData)> showEndSeason;
        std::function<bool()> isEndSeasonShown;
        std::function<void(Quillory::TrophyRoadClaimSeasonRewardData)> showSeasonRewards;
        std::function<bool()> isSeasonRewardsShown;
    };

    struct Statics {
        Links links;
        Ladder roadRewards;
        std::vector<int32_t> thresholds;
        int32_t reachedIndex = -1;
        int32_t previousRewardTrophy = 0;
        int32_t nextRewardTrophy = 0;
        int32_t nextUnobtainedRewardTrophy = 0;
        Engine::RoutineHandle seasonWatch;
        bool seasonFlowPending = false;
        bool initialised = false;
        std::shared_ptr<const Quillory::TrophyRoadSeasonsBalance> seasonsSource;
        std::optional<Quillory::TrophyRoadSeasonsBalance> seasons;
        Engine::Event<>::Token syncToken = 0;
        Quillory::ConfigSystem::Token configToken = 0;
        bool configSubscribed = false;
        Engine::Event<const Quillory::ItemParamsPtr&>::Token itemToken = 0;
        bool itemSubscribed = false;
        Engine::Event<> Changed;
        Engine::Event<> ReachedIndexChanged;
        Engine::Event<int32_t> SeasonEnded;
        Engine::Event<int32_t> RewardClaimed;
    };
    static Statics& S();
    static Links& GetLinks() { return S().links; }

    static void Init();
    static void OnProgressSynchronized();

    static int32_t TrophiesCount();
    static int32_t ReachedIndex() { return S().reachedIndex; }
    static int32_t PreviousRewardTrophy() { return S().previousRewardTrophy; }
    static int32_t NextRewardTrophy() { return S().nextRewardTrophy; }
    static int32_t NextUnobtainedRewardTrophy() { return S().nextUnobtainedRewardTrophy; }
    static int32_t SlotSeasonId();
    static int32_t CurrentSeasonId();
    static float NextRewardProgress();
    static std::vector<RewardPtr> ReachedUnclaimedRewards();
    static int32_t GetLeague(int32_t trophies);
    static std::string LeagueName(int32_t league);
    static const Ladder& RoadRewards() { return S().roadRewards; }
    static const std::vector<int32_t>& Thresholds() { return S().thresholds; }

    // The reward's item when it was given; nothing otherwise.
    static Quillory::ItemParamsPtr ClaimReward(int32_t threshold);
    static void OpenTrophyRoad();
    static void StartSeasonWatch();
    static void StopSeasonWatch();
    // -1 without a next season; else the season's end less the server time.
    static int64_t SeasonSecondsLeft();
    // Whole days since the current season began; -1 without one.
    static int32_t SeasonDays();

    static void RestoreLostItems();
    static void EndSeason(int32_t oldSeasonId);
    static void ClaimSeasonRewards();
    static bool IsSeasonFlowPending() { return S().seasonFlowPending; }

    // The model's copy of the configuration's seasons, taken anew whenever the holder's instance changes.
    static Quillory::TrophyRoadSeasonsBalance* Seasons();
    static std::shared_ptr<const Quillory::TrophyRoadRewardsBalance> RewardsBalance();
    static std::optional<Quillory::TrophyRoadSeason> StoredSeason();
    static void StoreCurrentSeason();

    static Engine::Event<>& Changed() { return S().Changed; }
    static Engine::Event<>& ReachedIndexChanged() { return S().ReachedIndexChanged; }
    static Engine::Event<int32_t>& SeasonEnded() { return S().SeasonEnded; }
    static Engine::Event<int32_t>& RewardClaimed() { return S().RewardClaimed; }

private:
    static void BuildRewards();
    static int32_t GetReachedIndex();
    static void UpdateReachedIndex();
    static void UpdateProgress();
    static std::vector<RewardPtr> ObtainRewards(const std::vector<RewardPtr>& rewards);
    static void SetNextSeason();
    static bool IsClaimed(int32_t threshold);
    static int64_t Now();
    static Engine::Routine WatchSeason();
};

}  // namespace Sources::Scripts::TrophyRoad
