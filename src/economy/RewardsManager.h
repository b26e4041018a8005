#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tools/TagSet.h"
#include "economy/RewardsChangedEventArgs.h"
#include "economy/RewardsLogger.h"
#include "economy/RewardsProviderBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace Quillory {

// The tap-rewards providers by name, built from the TapRewards configuration once the lobby has
// woken, server time is known and the document is present; rebuilt on every new version of the
// document. Answers the lobby's and the post-match reward's queries and republishes every
// provider change on one event. Per world.
class RewardsManager {
public:
    using ProviderFactory = std::function<std::unique_ptr<RewardsProviderBase>()>;
    struct Hooks {
        // The provider kinds in their order (characters first, then the game slots).
        std::vector<ProviderFactory> providerKinds;
        std::function<bool()> serverTimeSynchronized;
        std::function<bool()> configPresent;
        // Server seconds (the providers' clock) and whether a match is running; the defaults read
        // the server clock and see no match.
        std::function<int64_t()> serverNow;
        std::function<bool()> inMatch;
        // The game-mode slots as (index, date in Unix seconds); none without a slots controller.
        // The default reads the controller.
        std::function<std::optional<std::vector<std::pair<int32_t, int64_t>>>()> gameSlots;
    };
    struct Statics {
        std::unique_ptr<RewardsManager> instance;
        Engine::Event<const RewardsChangedEventArgs&> rewardsChanged;
        Hooks hooks;
        RewardsLogger* logger = nullptr;
    };

    RewardsManager();
    ~RewardsManager();
    RewardsManager(const RewardsManager&) = delete;
    RewardsManager& operator=(const RewardsManager&) = delete;

    static RewardsManager& Instance();
    static Hooks& GetHooks();
    // The tap-rewards logger while a manager holds it, else none.
    static RewardsLogger* Logger();
    static int64_t ServerNow();
    static bool InMatch();
    // Whether the big lobby chest (4006) is open, and its changed event, through the lobby's links.
    static bool BigChestAvailable();
    static std::optional<uint64_t> AddChestsChanged(std::function<void()> handler);
    static void RemoveChestsChanged(uint64_t token);
    static void LogError(const std::string& message);
    static Engine::Event<const RewardsChangedEventArgs&>::Token OnRewardsChanged(
        std::function<void(const RewardsChangedEventArgs&)> handler);
    static void RemoveRewardChangedHandler(Engine::Event<const RewardsChangedEventArgs&>::Token token);

    bool HasReward(const RewardData* data, const std::string& provider) const;
    bool HasRewardFor(const ZAZozidur::TagSet* tags, const std::string& provider) const;
    void ConsumeReward(const RewardData* data, const std::string& provider);
    const ProviderRewardWithData* GetReward(const RewardData* data, const std::string& provider) const;
    void GetRewards(std::vector<const ProviderRewardWithData*>& list, const std::string& provider) const;
    void GetRewards(std::vector<const ProviderRewardWithData*>& list, const ZAZozidur::TagSet* filter) const;
    int32_t GetAvailableCount(const std::string& provider) const;
    int32_t GetAvailableCount(const ZAZozidur::TagSet* tags) const;
    int32_t GetTotalCount(const std::string& provider) const;
    bool TryGetTimeToRefresh(const std::string& provider, std::chrono::seconds& span) const;
    void RestartRoutine();
    void Dispose();
    // Registered provider names in registration order.
    std::vector<std::string> ProviderNames() const;

private:
    RewardsProviderBase* Find(const std::string& name) const;
    Engine::Routine Waiting();
    void UpdateLogic();
    void DisposeProviders();
    bool ConditionsHold() const;

    std::vector<std::pair<std::string, std::unique_ptr<RewardsProviderBase>>> registry_;
    std::vector<uint64_t> forwardTokens_;
    RewardsLogger logger_;
    Engine::RoutineHandle routine_;
    bool configSubscribed_ = false;
    uint64_t configToken_ = 0;
};

}  // namespace Quillory
