#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "match/stats/PlayerStatistics.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "progress/catalog/ItemParams.h"

namespace Quillory {

// What a finished match pays the local player: trophies for the selected cat by place, tokens,
// division tokens, battle-pass tokens, rank-up and doubled tokens. Applied in one progress batch
// whose commands the server checks (the local figures are never authoritative), queued for the
// lobby's flying indications and returned by key to the result screen. Per world; main thread.
class BattleReward {
public:
    using MatchResult = Match::MatchResult;
    using Rewards = tsl::ordered_map<std::string, ItemParamsPtr>;
    // (result, place, mode setup key, in squad, MVP)
    using RewardedEvent = Engine::Event<MatchResult, int32_t, const std::string&, bool, bool>;

    // What the reward reads of the subsystems after it; an unset link answers false.
    struct Links {
        std::function<bool()> isInSquad;
        std::function<bool()> hasBattlePassSeason;
    };
    struct Statics {
        RewardedEvent rewarded;
        std::vector<ItemParamsPtr> pending;  // still to fly in the lobby
        Engine::RoutineHandle display;
        bool displayStarted = false;
        Links links;
    };

    static constexpr const char* kTrophies = "trophies";
    static constexpr const char* kTokens = "tokens";
    static constexpr const char* kDivTokens = "divTokens";
    static constexpr const char* kPassTokens = "passTokens";
    static constexpr const char* kRankTokens = "rankTokens";
    static constexpr const char* kRanks = "ranks";
    static constexpr const char* kTokensForDoublers = "tokensForDoublers";
    static constexpr const char* kTokensDoubler = "tokensDoubler";

    static Links& GetLinks();
    static RewardedEvent& Rewarded();
    static Rewards Calculate(MatchResult result, int32_t playersPerTeam, int32_t place);
    // The display list of a reward: counts below 1 left out, equal items merged, cat trophies as
    // the player's trophies.
    static std::vector<ItemParamsPtr> DisplayList(const Rewards& rewards);
    static const std::vector<ItemParamsPtr>& Pending();
    // One pass of the display routine: shows the pending list when the lobby's main slide is on top.
    static bool TryShowPending();

private:
    static Statics& S();
    static Engine::Routine DisplayRoutine();
};

}  // namespace Quillory
