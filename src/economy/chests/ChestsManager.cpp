/*
 * Trades tokens for lobby chests and opens chests, turning a reward into inventory items.
 * ShowChestReward takes the reward from the local calculation, the prefetched queue or a server
 * reply, and all three ways end in OpenChest and ApplyChestReward, which spend the chest, grant
 * the items and save the history in one progress batch. The instance, events, links and prefetched
 * queue live in the world's statics, while the waiting state belongs to the component. A
 * BeginWaiting must be matched by an EndWaiting, or HasChestsToShow can stay true.
 */
#include "economy/chests/ChestsManager.h"

#include <algorithm>

#include "core/platform/StorePlatform.h"
#include "core/singletons/CoroutineRunner.h"
#include "economy/RewardsManager.h"
#include "economy/chests/ChestRewardUI.h"
#include "economy/chests/ChestsHistoryManager.h"
#include "economy/chests/ChestsRewardManager.h"
#include "match/stats/PlayerStatistics.h"
#include "net/ServerEvents.h"
#include "net/WebSocketManager.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/config/CharactersLevelingConfig.h"
#include "progress/config/MetaUnlockingConfig.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/ItemEnvironment.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progress/sync/ProgressSyncSwitch.h"
#include "platform/engine/JsonText.h"

namespace Quillory {

namespace {

constexpr const char* kWrongReply = "SOMETHING WRONG WITH CHESTS REWARD!!!";
constexpr const char* kLog = "[Chests] ";
constexpr int32_t kBigLobbyChest = static_cast<int32_t>(ChestItemKind::BigLobbyChest);
constexpr int32_t kSmallLobbyChest = static_cast<int32_t>(ChestItemKind::SmallLobbyChest);
// Real seconds from the start of waiting until the screen shows its no-response notice.
constexpr float kNoResponseSeconds = 5.0f;

ChestsManager::Statics& S() { return Engine::World::Current().Statics<ChestsManager>(); }

// Builds a new item object on each call, so the chest, price and reward items made here are
// separate objects.
ItemParamsPtr Ref(int32_t id, int32_t count = 1, int32_t owner = 0) {
    auto p = ItemParams::Create(id, count);
    p->SetOwner(owner);
    return p;
}

int32_t Visible(int32_t id) { return DeferredItemsChangingManager::Instance().GetVisibleCount(Ref(id)); }

}  // namespace

ChestsManager::Links& ChestsManager::GetLinks() { return S().links; }
ChestsManager* ChestsManager::Instance() { return S().instance.Get(); }

// The handler stays subscribed until the returned token is given to RemoveChestsChangedHandler;
// the other two events below work the same way with their own remove methods.
Engine::Event<>::Token ChestsManager::OnChestsChanged(std::function<void()> handler) {
    return S().chestsChanged.Add(std::move(handler)).Detach();
}
void ChestsManager::RemoveChestsChangedHandler(Engine::Event<>::Token token) { S().chestsChanged.Remove(token); }
Engine::Event<int32_t>::Token ChestsManager::OnChestOpened(std::function<void(int32_t)> handler) {
    return S().chestOpened.Add(std::move(handler)).Detach();
}
void ChestsManager::RemoveChestOpenedHandler(Engine::Event<int32_t>::Token token) { S().chestOpened.Remove(token); }
Engine::Event<const ChestsManager::Items&>::Token ChestsManager::OnChestRewardsObtained(
    std::function<void(const Items&)> handler) {
    return S().chestRewardsObtained.Add(std::move(handler)).Detach();
}
void ChestsManager::RemoveChestRewardsObtainedHandler(Engine::Event<const Items&>::Token token) {
    S().chestRewardsObtained.Remove(token);
}

// Only the big lobby chest is gated, by the number of ranked battles. With a DivChest value of 10,
// 9 battles leave it locked and 10 unlock it. Without the unlocking table it counts as locked.
bool ChestsManager::IsChestAvailable(int32_t chestId) {
    if (chestId != kBigLobbyChest) return true;
    const auto* table = RemoteConfigs::MetaUnlocking<MetaUnlockingConfig>();
    if (!table) return false;
    using Stats = Match::PlayerStatistics;
    return Stats::Get(Stats::RankedBattles) >= table->Get("DivChest");
}

// Ranked battles still to play before the big lobby chest unlocks. A missing table gives 0 here
// while IsChestAvailable gives false, so 0 alone does not prove that the chest is unlocked.
int32_t ChestsManager::DivChestRemaining() {
    const auto* table = RemoteConfigs::MetaUnlocking<MetaUnlockingConfig>();
    if (!table) return 0;
    using Stats = Match::PlayerStatistics;
    const int32_t price = table->Get("DivChest");
    const int64_t left = static_cast<int64_t>(price) - Stats::Get(Stats::RankedBattles);
    // With a price of 10, 4 battles leave 6, and 13 battles give -3, which is raised to 0. The
    // upper bound is kept at 0 or more because clamp requires its bounds in order.
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::max(0, price)));
}

int32_t ChestsManager::TokensCount() { return Visible(kTokens); }
int32_t ChestsManager::DivTokensCount() { return Visible(kDivTokens); }

// While the big lobby chest is locked its tokens buy nothing, so the provider is not asked and the
// count is 0.
int32_t ChestsManager::CatsDivTokenRewards() {
    if (!IsChestAvailable(kBigLobbyChest)) return 0;
    return RewardsManager::Instance().GetAvailableCount(std::string("provider.cats"));
}
int32_t ChestsManager::GameSlotsDivTokenRewards() {
    if (!IsChestAvailable(kBigLobbyChest)) return 0;
    return RewardsManager::Instance().GetAvailableCount(std::string("provider.gameslots"));
}
int32_t ChestsManager::AvailableDivTokenRewards() {
    // The sum is taken in 64 bits and capped, so two large counts cannot overflow the result.
    const int64_t sum = static_cast<int64_t>(CatsDivTokenRewards()) + GameSlotsDivTokenRewards();
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

// Lists one entry per owned copy, so a chest item with a count of 3 puts its id in three times.
// The two lobby chests, which come from token trades, are left out.
std::vector<int32_t> ChestsManager::PendingChests() {
    std::vector<int32_t> ids;
    for (const auto& item : InventoryManager::Instance().GetOwnedItems(ItemType::Chest, 0)) {
        if (!item || item->Id() == kBigLobbyChest || item->Id() == kSmallLobbyChest) continue;
        for (int32_t i = 0; i < item->Count(); ++i) ids.push_back(item->Id());
    }
    return ids;
}

bool ChestsManager::IsChestScreenShown() {
    auto* m = Instance();
    return m && m->chestRewardUI && m->chestRewardUI->IsOpen();
}

// Also true between a request and its reply, when a chest is on its way but the screen may not be
// open.
bool ChestsManager::HasChestsToShow() {
    auto* m = Instance();
    return IsChestScreenShown() || (m && m->waitingForServer_);
}

// Flattens the reward's owner, category and item maps into a list whose order is fixed: coins, cat
// cards, cats, then gems, tokens and token doublers. Owner 0 holds what belongs to no single cat,
// while cards sit under the id of their cat.
ChestsManager::Items ChestsManager::RewardToItems(const ChestReward& reward) {
    Items items;
    auto& inventory = InventoryManager::Instance();
    auto add = [&](int32_t id, int32_t count, int32_t owner) {
        // An id the inventory does not know is logged and dropped, and the rest of the reward is
        // still granted.
        if (!inventory.IsDefined(id)) {
            Engine::Debug::LogError("Wrong chest reward item " + std::to_string(id) + "! Such item do not exists!");
            return;
        }
        items.push_back(Ref(id, count, owner));
    };
    const auto zero = reward.items.find(0);
    const ChestReward::Categories* own = zero == reward.items.end() ? nullptr : &zero->second;
    const ChestReward::ItemCounts* currency = nullptr;
    if (own) {
        if (auto c = own->find(kCategoryCurrency); c != own->end()) currency = &c->second;
    }
    if (currency) {
        if (auto coins = currency->find(kCoins); coins != currency->end()) add(kCoins, coins->second, 0);
    }
    std::vector<std::pair<int32_t, int32_t>> cards;  // owner, count
    for (const auto& [owner, categories] : reward.items) {
        if (owner == 0) continue;
        auto c = categories.find(kCategoryCatCards);
        if (c == categories.end()) continue;
        if (auto n = c->second.find(kCatCards); n != c->second.end()) cards.emplace_back(owner, n->second);
    }
    // Smaller card stacks come first, and equal ones keep their order from the reward: the pairs
    // (5,10), (7,4), (9,10) become (7,4), (5,10), (9,10).
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [owner, count] : cards) add(kCatCards, count, owner);
    // This test has to follow the cards, since they sit under other owners and exist even when
    // owner 0 has no entry.
    if (!own) return items;
    if (auto cats = own->find(kCategoryCats); cats != own->end()) {
        // A cat is granted once, whatever count the reward gives.
        for (const auto& [id, count] : cats->second) add(id, 1, 0);
    }
    if (!currency) return items;
    for (int32_t id : {kGems, kTokens, kTokenDoublers}) {
        if (auto it = currency->find(id); it != currency->end()) add(id, it->second, 0);
    }
    return items;
}

// Maps each level, written as a string key, to the cards needed to upgrade. It goes both to the
// server request and to the local calculation, and is an empty object when no table is found.
std::string ChestsManager::CardsToUpgradeJson() {
    Engine::Json out = Engine::Json::object();
    // The remote levelling document; the item environment's table where there is none (tests).
    const CharactersLevelingConfig* leveling = RemoteConfigs::CharactersLeveling<CharactersLevelingConfig>();
    // The fallback is held in a local for the whole method, because leveling may point into it
    // during the loop.
    auto fallback = ItemEnvironment::Current().CharactersLeveling();
    if (!leveling) leveling = fallback.get();
    if (leveling) {
        for (const auto& [level, row] : leveling->levels.parameters) out[std::to_string(level)] = row.cardsToUpgrade;
    }
    return out.dump();
}

void ChestsManager::Awake() {
    S().instance = Engine::Ref<ChestsManager>(this);
    // Tokens already held are traded at once; the handler added further down covers later changes.
    TradeTokensForChests(kTokens);
    TradeTokensForChests(kDivTokens);
    if (useLocalCalculation) SetUpConfigs();
    deferredToken_ = DeferredItemsChangingManager::Instance().OnChanged.Add([this](const ItemParamsPtr& item) {
        if (!item) return;
        if (item->Id() == kTokens) TradeTokensForChests(kTokens);
        if (item->Id() == kDivTokens) TradeTokensForChests(kDivTokens);
    }).Detach();
    auto& s = S();
    // Statistics are watched only while the chest is locked, since the subscription serves to
    // notice the unlock. The flag set here outlives this manager and tells the next one that the
    // unlock is still to be announced.
    if (!IsChestAvailable(kBigLobbyChest)) {
        statisticsToken_ = Match::PlayerStatistics::Changed().Add([this] { OnStatisticsChanged(); }).Detach();
        statisticsSubscribed_ = true;
        s.bigChestSeenLocked = true;
    } else if (s.bigChestSeenLocked) {
        // The ranked battle that unlocked the chest ended in its match scene, where no manager
        // lives: the unlock's chests-changed comes now, so the reward providers wake.
        s.bigChestSeenLocked = false;
        s.chestsChanged.Raise();
    }
}

// Both handlers capture this object directly, so they must be removed before it goes. EndWaiting
// stops the timer and hides the notice.
void ChestsManager::OnDestroy() {
    // The slot is cleared only if it still points here, so a manager that has replaced this one
    // stays registered.
    if (S().instance.Get() == this) S().instance = Engine::Ref<ChestsManager>();
    DeferredItemsChangingManager::Instance().OnChanged.Remove(deferredToken_);
    if (statisticsSubscribed_) Match::PlayerStatistics::Changed().Remove(statisticsToken_);
    statisticsSubscribed_ = false;
    EndWaiting();
}

// Feeds the four parts of the local configuration to the reward manager; Awake calls it only when
// rewards are computed on the device.
void ChestsManager::SetUpConfigs() {
    auto doc = Engine::Resources::Current().LoadJson(kConfigsAsset);
    if (!doc || !doc->is_object()) {
        Engine::Debug::LogError(std::string(kLog) + "no local chest configuration \"" + kConfigsAsset + "\"");
        return;
    }
    // A part may be stored as a string of JSON text or as nested JSON; both forms reach the set-up
    // method as text.
    auto text = [&](const char* key) {
        auto it = doc->find(key);
        if (it == doc->end()) return std::string();
        return it->is_string() ? it->get<std::string>() : it->dump();
    };
    auto& manager = ChestsRewardManager::Instance();
    using SetUp = void (ChestsRewardManager::*)(const std::string&);
    const std::pair<const char*, SetUp> steps[] = {
        {"avaliableCatsForDropConfig", &ChestsRewardManager::SetUpAvaliableCatsForDropConfig},
        {"chestChancesChangerConfig", &ChestsRewardManager::SetUpChestChancesChangerConfig},
        {"chestRewardsSequenceConfig", &ChestsRewardManager::SetUpChestRewardsSequenceConfig},
        {"chestsRewardConfig", &ChestsRewardManager::SetUpChestsRewardConfig},
    };
    for (const auto& [key, setUp] : steps) {
        // Each part is caught on its own, so one that does not parse is logged and the others are
        // still set up.
        try {
            (manager.*setUp)(text(key));
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string(kLog) + key + " does not parse: " + e.what());
        }
    }
}

// Runs on statistics changes while the big lobby chest is locked. On the change that unlocks it,
// the div tokens saved up so far are traded in this same call, and only then does the subscription
// end.
void ChestsManager::OnStatisticsChanged() {
    S().chestsChanged.Raise();
    TradeTokensForChests(kTokens);
    TradeTokensForChests(kDivTokens);
    if (statisticsSubscribed_ && IsChestAvailable(kBigLobbyChest)) {
        Match::PlayerStatistics::Changed().Remove(statisticsToken_);
        statisticsSubscribed_ = false;
        // The unlock has been announced here, so the next manager's Awake must not raise it again.
        S().bigChestSeenLocked = false;
    }
}

// Buys as many chests as the visible balance allows and leaves the remainder. At 10 tokens a
// chest, 25 tokens give n = 2 and a cost of 20, with 5 left over. Div tokens stay untouched until
// the big lobby chest is available.
void ChestsManager::TradeTokensForChests(int32_t tokenId) {
    int32_t n = 0, cost = 0, chest = 0;
    if (tokenId == kTokens) {
        n = Visible(kTokens) / TokensPerSmallChest();
        cost = TokensPerSmallChest() * n;
        chest = kSmallLobbyChest;
    } else if (tokenId == kDivTokens && IsChestAvailable(kBigLobbyChest)) {
        n = Visible(kDivTokens) / TokensPerBigChest();
        cost = TokensPerBigChest() * n;
        chest = kBigLobbyChest;
    } else {
        return;
    }
    // A balance below the price of one chest divides to 0 and ends here, before an empty batch is
    // opened.
    if (n < 1 || cost < 1) return;
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::ChestForTokens);
    InventoryManager::Instance().Exchange(Ref(chest, n), Ref(tokenId, cost), ItemObtainSource::ChestTokens,
                                          ItemSpendReason::TradeTokensToChest);
    sync.EndChanges();
}

// Opens one owned chest; an id that is not owned is ignored. The screen opens before the reward is
// known, so the failure branches here have to close it again.
void ChestsManager::ShowChestReward(int32_t chestId) {
    if (InventoryManager::Instance().GetCount(*Ref(chestId)) < 1) return;
    // Kept for later: the server reply is checked against this id, and closing the screen reads
    // it.
    currentChestId_ = chestId;
    if (auto* ui = chestRewardUI.Get()) ui->Open(chestId);
    if (useLocalCalculation) {
        if (!ComputeLocally(chestId)) {
            // The chest stays owned; the screen must not hold the lobby's pop-ups back for ever.
            EndWaiting();
            CloseScreen();
        }
        return;
    }
    auto& queue = S().prefetchedChests;
    if (!queue.empty()) {
        // The entry is moved out before the pop, which destroys the queue's front element.
        PrefetchedChest entry = std::move(queue.front());
        queue.pop_front();
        OpenChest(entry.chestId, entry.reward);
        return;
    }
    auto* socket = WebSocketManager::Instance();
    BeginWaiting();
    if (!socket) {
        Engine::Debug::LogError(std::string(kLog) + "no server connection for the chest request");
        EndWaiting();
        CloseScreen();
        return;
    }
    auto payload = std::make_shared<Engine::Json>(RequestPayload(Engine::Json(chestId)));
    // The reply can arrive after this manager is gone, so the callback holds a Ref and does
    // nothing when it no longer resolves.
    Engine::Ref<ChestsManager> self(this);
    socket->SendWithCallback(std::string(ServerEvents::GenerateChest), payload,
                             WebSocketCallback([self](const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
                                 if (auto* m = self.Get()) m->OnChestReply(data);
                             }));
}

// Computes the reward from the item slot, the card table and the opening history, all passed as
// JSON text. False means that no chest was opened for the caller, who then closes the screen.
bool ChestsManager::ComputeLocally(int32_t chestId) {
    const std::string items = ProgressSlotRegistry::Get(ProgressSlotId::Items).ToJson();
    const std::string cards = CardsToUpgradeJson();
    const std::string history = ChestsHistoryManager::HistoryJson();
    auto& manager = ChestsRewardManager::Instance();
    std::optional<std::string> text;
    // A lobby chest draws from the same rewards as the plain chest of its size, and any id not
    // listed takes the mega chest's.
    switch (static_cast<ChestItemKind>(chestId)) {
        case ChestItemKind::SmallChest:
        case ChestItemKind::SmallLobbyChest: text = manager.GetRewardForSmallChest(items, cards, history); break;
        case ChestItemKind::BigChest:
        case ChestItemKind::BigLobbyChest: text = manager.GetRewardForBigChest(items, cards, history); break;
        default: text = manager.GetRewardForMegaChest(items, cards, history); break;
    }
    EndWaiting();
    if (!text) return false;
    try {
        // The text is parsed completely before OpenChest runs, so a malformed reward does not
        // spend the chest.
        const ChestReward reward = ChestReward::FromJson(Engine::JsonText::Parse(*text));
        OpenChest(chestId, reward);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string(kLog) + "the computed reward does not read: " + e.what());
        return false;
    }
    return true;
}

// Builds the body for both requests: "p" is the store platform, "c" a single chest id or an array
// of them, and "l" the card table as text.
Engine::Json ChestsManager::RequestPayload(const Engine::Json& chests) const {
    Engine::Json p{{"p", static_cast<int32_t>(Core::StorePlatform::Current())}, {"c", chests}, {"l", CardsToUpgradeJson()}};
    const auto off = ProgressSyncSwitch::SyncOff();
    // The item and history slots are attached only when the switch has a value and that value says
    // sync is on. An unset switch leaves them out, just as sync being off does.
    if (off && !*off) {
        auto& items = ProgressSlotRegistry::Get(ProgressSlotId::Items);
        auto& history = ProgressSlotRegistry::Get(ProgressSlotId::ChestsOpenHistory);
        p["s"] = Engine::Json{{std::to_string(static_cast<int32_t>(ProgressSlotId::Items)), items.Data()},
                              {std::to_string(static_cast<int32_t>(ProgressSlotId::ChestsOpenHistory)), history.Data()}};
    }
    return p;
}

// Expects "info", a string that itself holds a JSON array of rewards, and "c", an array of chest
// ids; the first element of each is used. Any other shape is logged and closes the screen.
void ChestsManager::OnChestReply(const Engine::Json* data) {
    const auto* info = data && data->is_object() && data->contains("info") ? &(*data)["info"] : nullptr;
    const auto* ids = data && data->is_object() && data->contains("c") ? &(*data)["c"] : nullptr;
    bool opened = false;
    if (info && info->is_string() && ids && ids->is_array()) {
        try {
            const Engine::Json rewards = Engine::JsonText::Parse(info->get<std::string>());
            if (!rewards.is_array() || rewards.empty() || ids->empty()) throw std::invalid_argument("no reward in the reply");
            // The id may come as a number or as a string. A string that is not an integer becomes
            // 0 and goes through the same check as any other id.
            const int32_t id = (*ids)[0].is_string() ? Engine::ParseIntegerStrict<int32_t>((*ids)[0].get<std::string>()).value_or(0)
                                                      : (*ids)[0].get<int32_t>();
            // The reply decides which chest is spent: only the asked one, and only while owned.
            if (id != currentChestId_ || InventoryManager::Instance().GetCount(*Ref(id)) < 1) {
                Engine::Debug::LogError(std::string(kLog) + "the reply names chest " + std::to_string(id) +
                                        ", not the one being opened; the chest is kept");
            } else {
                // The reward is read before anything changes, so one that does not parse reaches
                // the catch with the chest still owned.
                const ChestReward reward = ChestReward::FromJson(rewards[0]);
                EndWaiting();
                OpenChest(id, reward);
                opened = true;
            }
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string(kWrongReply) + " " + e.what());
        }
    } else {
        Engine::Debug::LogError(kWrongReply);
    }
    // Covers the refused and failed replies; after a successful opening, waiting has already ended
    // and this repeats harmlessly.
    EndWaiting();
    if (!opened) CloseScreen();
}

// Asks for the rewards of several chests ahead of time, so that ShowChestReward can later serve
// them from the queue. Ids that are not owned are dropped from the request.
void ChestsManager::RequestMultipleChests(const std::vector<int32_t>& chestIds) {
    Engine::Json kept = Engine::Json::array();
    for (int32_t id : chestIds) {
        if (InventoryManager::Instance().GetCount(*Ref(id)) >= 1) kept.push_back(id);
    }
    auto* socket = WebSocketManager::Instance();
    BeginWaiting();
    // Rewards from an earlier request are discarded even if this one cannot be sent.
    S().prefetchedChests.clear();
    if (!socket) {
        EndWaiting();
        return;
    }
    auto payload = std::make_shared<Engine::Json>(RequestPayload(kept));
    Engine::Ref<ChestsManager> self(this);
    socket->SendWithCallback(std::string(ServerEvents::GenerateMultipleChests), payload,
                             WebSocketCallback([self](const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
                                 if (auto* m = self.Get()) m->OnMultipleChestsReply(data);
                             }));
}

// Pairs the ids with the rewards by position and queues them; nothing is spent until a chest is
// actually opened.
void ChestsManager::OnMultipleChestsReply(const Engine::Json* data) {
    const auto* info = data && data->is_object() && data->contains("info") ? &(*data)["info"] : nullptr;
    const auto* ids = data && data->is_object() && data->contains("c") ? &(*data)["c"] : nullptr;
    if (info && info->is_string() && ids && ids->is_array()) {
        try {
            const Engine::Json rewards = Engine::JsonText::Parse(info->get<std::string>());
            // Entries collect in a local queue first, so the reply counts as a whole or not at
            // all. With 3 ids and 2 rewards, the third step throws and the first two are dropped
            // as well.
            std::deque<PrefetchedChest> queued;
            for (size_t i = 0; i < ids->size(); ++i) {
                if (!rewards.is_array() || i >= rewards.size()) throw std::invalid_argument("fewer rewards than chests");
                queued.push_back({ChestReward::FromJson(rewards[i]), (*ids)[i].get<int32_t>()});
            }
            for (auto& q : queued) S().prefetchedChests.push_back(std::move(q));
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string(kWrongReply) + " " + e.what());
        }
    } else {
        Engine::Debug::LogError(kWrongReply);
    }
    EndWaiting();
}

// Listeners hear of the opening before the chest is spent or any reward is granted.
void ChestsManager::OpenChest(int32_t chestId, const ChestReward& reward) {
    S().chestOpened.Raise(chestId);
    ApplyChestReward(reward, chestId);
}

// Spending, granting and saving the history sit between BeginChanges and EndChanges so that they
// form one batch. The obtained event and the screen come after it, when the inventory already
// holds the items.
void ChestsManager::ApplyChestReward(const ChestReward& reward, int32_t chestId) {
    auto& sync = ProgressSyncManager::Instance();
    auto& inventory = InventoryManager::Instance();
    sync.BeginChanges(ProgressOperation::OpenChest);
    const auto chest = Ref(chestId);
    inventory.Spend(Ref(chestId), ItemSpendReason::OpenChest);
    const Items items = RewardToItems(reward);
    for (const auto& item : items) inventory.Obtain(item, chest, ItemObtainSource::OpenChest);
    Analytics::AnalyticsEvents::SendChestOpened(Analytics::InhouseAnalytics::Instance(), chestId,
                                                Player::MyPlayerInfo::Level(), items);
    // Must stay before EndChanges, because the history commands belong to this chest's batch.
    ChestsHistoryManager::Save(reward.issueHistory.ThreeKeyForm());
    sync.EndChanges();
    S().chestRewardsObtained.Raise(items);
    auto* ui = chestRewardUI.Get();
    if (!ui) return;
    // With nothing to reveal, the screen closes instead of waiting on an empty list.
    if (items.empty()) {
        ui->CloseRewardUI();
    } else {
        ui->SetRewards(items, chestId);
    }
}

// Marks a request as pending and starts the no-response timer. The mark is set only when the
// socket is ready; without it the timer still runs but shows nothing.
void ChestsManager::BeginWaiting() {
    auto* socket = WebSocketManager::Instance();
    waitingForServer_ = socket && socket->IsReady();
    // A running timer is not restarted: if a second request begins 3 seconds into the first, the
    // notice is due 2 seconds later.
    if (waitRoutine_ && waitRoutine_.IsRunning()) return;
    Engine::Ref<ChestsManager> self(this);
    waitRoutine_ = Core::CoroutineRunner::RunAfterRealSeconds(kNoResponseSeconds, [self] {
        auto* m = self.Get();
        if (!m) return;
        if (m->waitingForServer_) {
            if (auto* ui = m->chestRewardUI.Get()) ui->ShowNoResponse();
        }
        // The finished routine's handle is dropped, so the next BeginWaiting starts a new timer.
        m->waitRoutine_ = Engine::RoutineHandle();
    });
}

// May be called repeatedly or without a BeginWaiting before it, as the local calculation does: the
// handle is tested first and the other steps only reset state.
void ChestsManager::EndWaiting() {
    if (waitRoutine_) Core::CoroutineRunner::StopAndClear(waitRoutine_);
    waitingForServer_ = false;
    if (auto* ui = chestRewardUI.Get()) ui->HideNoResponse();
}

void ChestsManager::CloseScreen() {
    if (auto* ui = chestRewardUI.Get()) {
        // A screen that is not open is left alone, so closing it does not run twice.
        if (ui->IsOpen()) ui->CloseRewardUI();
    }
}

// Uses the id of the last chest shown, so only closing after a big lobby chest goes on to the
// link, which may be unset.
void ChestsManager::OnChestScreenClosed() {
    if (currentChestId_ != kBigLobbyChest) return;
    // The review prompt after the first big lobby chest belongs to the profile's issue.
    if (auto& show = S().links.showWindowRating) show();
}

void ChestsManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ChestsManager>("ChestsManager").Reference("chestRewardUI", &ChestsManager::chestRewardUI);
}

}  // namespace Quillory
