#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Json.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemParams.h"

namespace Quillory {
class CatItem;
class InventoryItem;
}  // namespace Quillory

namespace Quillory::Analytics {

// The in-house analytics event catalogue: one operation per event kind, each working out the values
// of its event's slots (AnalyticsEventCatalog) and handing them to Send. Values that live in later
// subsystems (the shop, the battle pass manager, the mode selection, the match counters) come
// through the hooks, which the composition root fills; unfilled hooks give the neutral answer.
class AnalyticsEvents {
  public:
    using Parameters = InhouseAnalytics::Parameters;
    using Rewards = std::vector<ItemParamsPtr>;

    // The shop offer as the events read it.
    struct Offer {
        std::string id;
        int32_t kind = 0;  // Constant 0, Daily 1, TemporaryOffer 2, ConstantOffer 3
        std::string storeProductId;
        std::string lobbyBannerId;
        std::string lobbySlotId;
        ItemParamsPtr price;
        std::vector<ItemParamsPtr> items;
        int32_t TotalCount() const;
    };
    struct PassSeason {
        int32_t number = 0;
        bool premium = false;
    };
    // The game-mode controller's match averages, when it has them.
    struct MatchCounters {
        float averagePing = 0, maxPing = 0, averageFps = 0, minFps = 0;
    };
    struct MatchStart {
        bool inParty = false;
        bool partyInClan = false;
        int32_t bots = 0;
        int32_t participants = 0;
        int32_t searchSeconds = 0;
    };

    struct Hooks {
        std::function<std::string()> cohortName;                 // default "Common"
        std::function<std::optional<PassSeason>()> passSeason;   // default: the battle-pass slot
        std::function<std::shared_ptr<CatItem>()> selectedCat;   // default none
        // The selected game mode's name and map.
        std::function<std::pair<std::string, std::string>()> modeSelection;
        std::function<int32_t(const std::string&)> productIndex;                    // default -1
        std::function<std::optional<std::string>(const std::string&)> productCurrency;  // default none
        std::function<bool()> hasStorePurchases;                 // default false
        std::function<std::string(int32_t)> abilityId;           // default the item's catalogue name
        std::function<std::optional<MatchCounters>()> matchCounters;  // default none
        std::function<Engine::Json()> inBattleSnapshot;          // default none
        std::function<int32_t()> trophyRoadSeasonDays;           // default -1
    };
    struct Statics {
        Hooks hooks;
    };
    static Hooks& GetHooks();

    static constexpr int32_t kOfferPurchase = 2, kCurrencyObtained = 5, kCurrencySpent = 6, kMatchStart = 7,
                             kMatchReward = 8, kMatchEnd = 9, kFunnel = 10, kOffersCreated = 11, kShopVisit = 12,
                             kOfferBuyAttempt = 13, kDailyGiftItem = 14, kChestObtained = 16, kChestOpened = 17,
                             kItemObtained = 18, kCatCardsObtained = 19, kCatUpgraded = 20, kCatRankUp = 22,
                             kLevelUp = 23, kTrophyRoadReward = 25, kTaskIssued = 26, kTaskChanged = 27,
                             kTaskRefreshed = 28, kBattlePassLevelUp = 29, kBattlePassBought = 30, kFriendAction = 31,
                             kClanAction = 32, kSearchStopped = 33, kModeChosen = 38, kTutorialHint = 40,
                             kBadConnection = 41;
    // Matches after which the start, end and search funnel steps stop.
    static constexpr int32_t kFunnelMatches = 7;

    static std::unique_ptr<Parameters> RentParameters(int32_t capacity);
    static void ReturnParameters(std::unique_ptr<Parameters> parameters);

    // "pg", "pl" (level), "t" (trophies), "ct", "cp", "bp_st", "bp_s".
    static void AddCommonParameters(Engine::Json& payload);

    static std::string CatText();
    static std::string ModeText();
    static int32_t PriceValue(const Offer& offer);
    static Engine::Json ContentsMap(const Offer& offer);

    static void SendOfferPurchase(InhouseAnalytics& a, const Offer& offer, int32_t stage);
    static void SendCurrencyObtained(InhouseAnalytics& a, int32_t count, int32_t balance, const std::string& currency,
                                     const std::string& source);
    static void SendCurrencySpent(InhouseAnalytics& a, int32_t count, int32_t balance, const std::string& currency,
                                  const std::string& reason);
    static void SendMatchStart(InhouseAnalytics& a, const MatchStart& match);
    // result: None 0, Victory 1, Defeat 2, Draw 3; rewards: key -> count.
    static void SendMatchReward(InhouseAnalytics& a, int32_t result, int32_t duration, int32_t place,
                                const Engine::Json& rewards);
    static void SendMatchEnd(InhouseAnalytics& a, int32_t duration);
    static void SendEvent10(InhouseAnalytics& a, int32_t number, const std::optional<std::string>& text1,
                            const std::optional<std::string>& text2);
    // "StartMatch_{0}", "EndMatch_{0}", "StartFinding_{0}" with n = matches played + 1, while n is
    // at most seven (always when forced, as for a developer training match).
    static void SendFunnelStep(InhouseAnalytics& a, const std::string& format, int32_t matchesPlayed,
                               bool always = false);
    // A completed tutorial step with an analytics name.
    static void SendTutorialStep(InhouseAnalytics& a, int32_t stepIndex, const std::string& analyticsName,
                                 const std::string& tutorial);
    static void SendOffersCreated(InhouseAnalytics& a, const Offer& offer, double durationSeconds);
    static void SendShopVisit(InhouseAnalytics& a, int32_t kind, int32_t offerKind, int32_t seconds,
                              const std::optional<std::string>& offerId, const std::optional<std::string>& fromTag,
                              const std::vector<Offer>& offers);
    static void SendOfferBuyAttempt(InhouseAnalytics& a, const Offer& offer);
    static void SendDailyGiftItem(InhouseAnalytics& a, int32_t count, int32_t questTokens, const std::string& type,
                                  const std::string& name);
    static void SendChestObtained(InhouseAnalytics& a, int32_t chestId, const ItemParamsPtr& price, const std::string& source,
                                  const std::string& productId);
    static void SendChestOpened(InhouseAnalytics& a, int32_t chestId, int32_t playerLevel, const Rewards& rewards);
    static void SendItemObtained(InhouseAnalytics& a, const std::shared_ptr<InventoryItem>& item, const ItemParamsPtr& price,
                                 ItemObtainSource source);
    // The card event (built under this name, one event per obtained batch of a cat's cards).
    static void SendCatCardsObtained(InhouseAnalytics& a, int32_t catId, int32_t cards, int32_t rarity, int32_t level, int32_t rank,
                                     bool fromDistribution, const std::string& catTextId, const std::string& role,
                                     const std::string& source);
    static void SendEvent20(InhouseAnalytics& a, int32_t catId, int32_t level, int32_t cards, int32_t coins,
                            int32_t experience, const std::string& catTextId, const std::string& role);
    static void SendCatRankUp(InhouseAnalytics& a, int32_t catId, int32_t rank, const std::string& catTextId,
                              const std::string& role);
    static void SendLevelUp(InhouseAnalytics& a, int32_t gems, int32_t cards, int32_t level);
    static void SendTrophyRoadReward(InhouseAnalytics& a, int32_t count, const std::string& itemName, int32_t mark,
                                     bool seasonal);
    static void SendItemsEvent(InhouseAnalytics& a, int32_t taskId, int32_t complexity, int32_t seasonNumber,
                               int32_t needed, const std::string& type, const std::string& seasonName,
                               const Rewards& rewards);
    static void SendBattlePassTaskEvent(InhouseAnalytics& a, int32_t taskId, int32_t complexity,
                                        int32_t seasonNumber, const Rewards& rewards, const std::string& type,
                                        const std::string& seasonName);
    static void SendTaskProgress(InhouseAnalytics& a, int32_t taskId, int32_t complexity, int32_t price,
                                 int32_t questTokens, int32_t coins, int32_t progress);
    static void SendBattlePassLevelUp(InhouseAnalytics& a, bool premium, int32_t level, int32_t season,
                                      int32_t tokens, int32_t freeCount, int32_t paidCount,
                                      const std::string& seasonName, const std::string& freeItem,
                                      const std::string& paidItem);
    static void SendBattlePassBought(InhouseAnalytics& a, int32_t price, int32_t level, int32_t season,
                                     const std::string& seasonName);
    // action: "send invite", "accept invite", "cancel invite" or "remove friend".
    static void SendEvent31(InhouseAnalytics& a, const std::string& playerId, const std::string& action);
    // action: "change role", "kick member", "clan join", "clan leave" or "ask to join".
    static void SendEvent32(InhouseAnalytics& a, int32_t members, int32_t trophies, const std::string& action,
                            const std::string& role, const std::string& memberId, const std::string& leader);
    static void SendMatchSearchStopped(InhouseAnalytics& a, int32_t seconds);
    static void SendModeChosen(InhouseAnalytics& a, int32_t slot, const std::string& modeName,
                               const std::optional<std::vector<std::string>>& modeNames);
    // kind: 1 for the wrong-target-tap hint, 0 for the tutorial banner; nothing without tutorials.
    static void SendEvent40(InhouseAnalytics& a, int32_t count, int32_t kind,
                            const std::vector<std::string>* tutorials);
    static void SendBadConnection(InhouseAnalytics& a, int32_t level);
    // Reported by the window base; sends nothing.
    static void SendWindowTime(InhouseAnalytics& a, int32_t seconds, const std::string& windowTag,
                               const std::string& nextWindowTag);

    static const char* OfferKindName(int32_t kind);

    // The one sender: the catalogue's event `eventId` with one value per slot, in slot order (a null
    // value leaves its slot out). An unknown id or a wrong count of values is logged and sends nothing.
    static void Send(InhouseAnalytics& a, int32_t eventId, std::initializer_list<Engine::Json> values);
};

}  // namespace Quillory::Analytics
