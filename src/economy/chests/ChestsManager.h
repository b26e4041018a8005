#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "economy/chests/ChestReward.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "progress/catalog/ItemParams.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

class ChestRewardUI;

// The chest item ids.
enum class ChestItemKind : int32_t {
    SmallChest = 1006, BigChest = 2006, SmallLobbyChest = 3006, BigLobbyChest = 4006, MegaChest = 5006
};

// Turns tokens into lobby chests and owned chests into rewards: computes a chest's reward on the
// device (or asks the server), applies it in one progress batch with the new history and hands
// the items to the chest opening screen. One live instance, in the lobby scene; the static events
// and queries work without one.
class ChestsManager : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr int32_t kTokens = 3001, kDivTokens = 4001;
    static constexpr int32_t kCoins = 1001, kGems = 2001, kTokenDoublers = 5001, kCatCards = 2004;
    static constexpr int32_t kCategoryCurrency = 1, kCategoryCats = 2, kCategoryCatCards = 4;
    static constexpr const char* kConfigsAsset = "TestLocalChestsConfigs";

    struct PrefetchedChest {
        ChestReward reward;
        int32_t chestId = 0;
    };
    using Items = std::vector<ItemParamsPtr>;
    struct Links {
        // The store-rating window after the first big lobby chest (the review prompt's own issue).
        std::function<void()> showWindowRating;
    };
    struct Statics {
        Engine::Ref<ChestsManager> instance;
        std::deque<PrefetchedChest> prefetchedChests;
        Engine::Event<> chestsChanged;
        // The big lobby chest was locked when a manager last looked, and no manager has seen it open.
        bool bigChestSeenLocked = false;
        Engine::Event<int32_t> chestOpened;
        Engine::Event<const Items&> chestRewardsObtained;
        Links links;
    };

    Engine::Ref<ChestRewardUI> chestRewardUI;
    bool useLocalCalculation = true;

    static Links& GetLinks();
    static ChestsManager* Instance();

    static Engine::Event<>::Token OnChestsChanged(std::function<void()> handler);
    static void RemoveChestsChangedHandler(Engine::Event<>::Token token);
    static Engine::Event<int32_t>::Token OnChestOpened(std::function<void(int32_t)> handler);
    static void RemoveChestOpenedHandler(Engine::Event<int32_t>::Token token);
    static Engine::Event<const Items&>::Token OnChestRewardsObtained(std::function<void(const Items&)> handler);
    static void RemoveChestRewardsObtainedHandler(Engine::Event<const Items&>::Token token);

    static bool IsChestAvailable(int32_t chestId);
    static int32_t DivChestRemaining();
    static constexpr int32_t TokensPerSmallChest() { return 100; }
    static constexpr int32_t TokensPerBigChest() { return 10; }
    static int32_t TokensCount();
    static int32_t DivTokensCount();
    static int32_t CatsDivTokenRewards();
    static int32_t GameSlotsDivTokenRewards();
    static int32_t AvailableDivTokenRewards();
    static std::vector<int32_t> PendingChests();
    static bool IsChestScreenShown();
    static bool HasChestsToShow();
    // The reward as owned-item references: coins, cards (fewest first), new characters, then gems,
    // tokens and doublers.
    static Items RewardToItems(const ChestReward& reward);
    // {"1":10,"2":20,...}: the cards each level needs, from the character levelling.
    static std::string CardsToUpgradeJson();

    void TradeTokensForChests(int32_t tokenId);
    void ShowChestReward(int32_t chestId);
    void RequestMultipleChests(const std::vector<int32_t>& chestIds);
    void OnChestScreenClosed();
    bool WaitingForServer() const { return waitingForServer_; }
    int32_t CurrentChestId() const { return currentChestId_; }

    void Awake() override;
    void OnDestroy() override;

    // The server path's replies (public for the tests of that path).
    void OnChestReply(const Engine::Json* data);
    void OnMultipleChestsReply(const Engine::Json* data);

private:
    void SetUpConfigs();
    void OpenChest(int32_t chestId, const ChestReward& reward);
    void ApplyChestReward(const ChestReward& reward, int32_t chestId);
    bool ComputeLocally(int32_t chestId);
    Engine::Json RequestPayload(const Engine::Json& chests) const;
    void BeginWaiting();
    void EndWaiting();
    void CloseScreen();
    void OnStatisticsChanged();

    bool waitingForServer_ = false;
    Engine::RoutineHandle waitRoutine_;
    int32_t currentChestId_ = 0;
    uint64_t deferredToken_ = 0;
    uint64_t statisticsToken_ = 0;
    bool statisticsSubscribed_ = false;
};

}  // namespace Quillory
