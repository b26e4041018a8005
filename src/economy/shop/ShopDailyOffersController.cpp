/*
 * Runs the daily shop from two sources: Load restores the saved gift, offers and cards, and
 * Regenerate draws new ones once a day and saves them. A one-second routine decides when to
 * regenerate, but only once the lists are loaded. The gift is made first, because the draws for
 * offers and cards depend on it. Each list keeps its own records, while all_ holds what is shown
 * and watched; it must be unregistered before it is cleared. Purchases mark a record done and save
 * its list, and a gift can appear between updates when the unlock conditions are met.
 */
#include "economy/shop/ShopDailyOffersController.h"

#include <algorithm>

#include "core/logging/FeatureLogger.h"
#include "core/singletons/CoroutineRunner.h"
#include "core/tools/QuilTools.h"
#include "core/tools/RandomSource.h"
#include "economy/shop/OfferAnalytics.h"
#include "economy/shop/OfferFactory.h"
#include "economy/shop/ShopOffersManager.h"
#include "match/stats/PlayerStatistics.h"
#include "net/config/ConfigSystem.h"
#include "platform/engine/World.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/items/OfferProduct.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/OfferSlotsSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressSyncManager.h"

namespace Quillory {

namespace {

Core::FeatureLogger Logger() { return Core::FeatureLogger("Shop offers"); }

const OfferSlotsSlot* OfferSlots() { return ProgressSlotRegistry::GetAs<OfferSlotsSlot>(ProgressSlotId::OfferSlots); }

// A weighted draw in map order with the shared random source; none for an empty total.
template <class Entry>
const Entry* Draw(const std::vector<Entry>& entries, int32_t total) {
    if (total < 1) return nullptr;
    int32_t r = Core::RandomSource::Shared().Next(total);
    for (const auto& e : entries) {
        // Each entry covers a stretch as long as its weight: with weights 5, 3 and 2 and r = 6,
        // the first fails (5 > 6), r becomes 1, and the second is taken (3 > 1). An entry of
        // weight 0 cannot win.
        if (e.chance > r) return &e;
        r -= e.chance;
    }
    return nullptr;
}

// Zero stands for no products, a null first product or a null item, so pricing and sorting need no
// checks for these.
int32_t FirstProductCount(const ShopOffer& offer) {
    if (offer.ProductsList().empty() || !offer.ProductsList().front()) return 0;
    const auto item = offer.ProductsList().front()->Item();
    return item ? item->Count() : 0;
}

}  // namespace

Engine::Event<>& ShopDailyOffersController::OffersUpdated() {
    return Engine::World::Current().Statics<ShopDailyOffersController>().OffersUpdated;
}

ShopDailyOffersController::ShopDailyOffersController() : BaseOffersController(OfferType::Daily) {}

// Handlers and the routine hold copies of this flag's pointer, so they can still read it after the
// object is gone.
ShopDailyOffersController::~ShopDailyOffersController() { *alive_ = false; }

ProgressIntValue& ShopDailyOffersController::TakenGifts() {
    if (!takenGifts_) takenGifts_ = std::make_unique<ProgressIntValue>(UtilityKey::ShopTakenGifts, 0);
    return *takenGifts_;
}

void ShopDailyOffersController::Init() {
    if (initialized_) return;
    initialized_ = true;
    config_ = std::make_unique<RemoteConfig<ShopDailyConfig>>(ConfigId::ShopDailyOffers, false);
    auto alive = alive_;
    connections_.push_back(ShopOffersManager::S().LobbyAwakened.Add([this, alive] {
        if (!*alive) return;
        // Dropped first and added back only while locked, so a lobby visit after the unlock leaves
        // no listeners behind.
        UnsubscribeUnlock();
        if (!IsUnlocked()) SubscribeUnlock();
        Load();
    }));
    config_->AddChanged([this] { Load(); });
    ConfigSystem::AddConfigReceived([this, alive](const ConfigDescriptor& d) {
        if (*alive && (d.ConfigId() == ConfigId::ShopProducts || d.ConfigId() == ConfigId::ShopOffersCommon)) Load();
    });
    connections_.push_back(ShopOffersManager::S().OfferPurchased.Add([this, alive](const OfferPtr& offer) {
        if (*alive) OnOfferPurchased(offer);
    }));
    connections_.push_back(ShopOffersManager::S().OfferInvalidated.Add([this, alive](const OfferPtr& offer) {
        if (*alive) OnOfferInvalidated(offer);
    }));
    routine_ = Core::CoroutineRunner::Start(DailyRoutine(this, alive_));
    // The lobby may have woken before the shop started.
    if (ShopOffersManager::IsLobbyAwakened()) {
        if (!IsUnlocked()) SubscribeUnlock();
        Load();
    }
}

// Needs both the cat and a battle count of at least 3.
bool ShopDailyOffersController::IsUnlocked() const {
    auto cat = ItemParams::Create(kUnlockCat);
    return InventoryManager::Instance().IsOwned(*cat) &&
           Match::PlayerStatistics::Get(Match::PlayerStatistics::RankedBattles) > 2;
}

std::optional<Engine::DateTime> ShopDailyOffersController::NextUpdateTime() {
    const auto* slot = OfferSlots();
    // Zero ticks mean no regeneration yet; CheckDaily answers the missing time by regenerating at
    // once.
    if (!slot || slot->DailySlotUpdatedTime().Ticks() == 0) return std::nullopt;
    return slot->DailySlotUpdatedTime();
}

void ShopDailyOffersController::SubscribeUnlock() {
    if (unlockSubscribed_) return;
    unlockSubscribed_ = true;
    itemChanged_ = InventoryManager::Instance().ItemChanged.Add([this](const ItemParamsPtr& item) {
        if (item && item->ItemType() == ItemType::Cat) TryUnlock();
    });
    statisticsChanged_ = Match::PlayerStatistics::Changed().Add([this] { TryUnlock(); });
}

void ShopDailyOffersController::UnsubscribeUnlock() {
    if (!unlockSubscribed_) return;
    unlockSubscribed_ = false;
    itemChanged_.Disconnect();
    statisticsChanged_.Disconnect();
}

void ShopDailyOffersController::TryUnlock() {
    if (!IsUnlocked()) return;
    // Removed on the next frame: this runs inside the events being left.
    Core::CoroutineRunner::EnqueueNextFrame([this, alive = alive_] {
        if (*alive) UnsubscribeUnlock();
    });
    // The listeners stay on until the next frame, so another event can come in before then;
    // finding the gift already made, it stops here instead of drawing a second one.
    if (!gifts_.empty()) {
        Logger().LogError("Something wrong! Daily gifts already exist on unlock");
        return;
    }
    gifts_ = GenerateGifts();
    for (const auto& g : gifts_) {
        if (g->offer) g->offer->SetTag(kGiftTag);
    }
    all_.insert(all_.begin(), gifts_.begin(), gifts_.end());
    ProgressOperations::SetOffers(kGiftsKey, gifts_);
    RegisterAll();
    OffersUpdated().Raise();
}

ShopDailyOffersController::OfferPtr ShopDailyOffersController::Build(const std::string& name) const {
    const auto* config = Config();
    if (!config) return nullptr;
    return OfferFactory::CreateFromDefinition(OfferType::Daily, name, config->offers, OfferLifetime::Daily);
}

// An entry is restored from its save when it is done or `restoring` is set. Otherwise it is built
// from the current definition by name, as is every entry with a random product, done or not. The
// done flag is carried over either way.
ShopDailyOffersController::Records ShopDailyOffersController::Restore(const std::string& key, bool restoring,
                                                                     Records* rebuilt) const {
    Records list;
    const auto* slot = OfferSlots();
    const auto* config = Config();
    if (!slot || !config) return list;
    for (const auto& entry : slot->GetSlotOffers(key)) {
        auto record = std::make_shared<ShopOfferRecord>();
        record->done = entry.done;
        const bool random = std::any_of(entry.products.begin(), entry.products.end(),
                                        [](const auto& p) { return p.productType == ProductType::Random; });
        if ((restoring || entry.done) && !random) {
            record->offer = OfferFactory::CreateFromSave(OfferType::Daily, OfferLifetime::Daily, entry, config->offers);
        } else {
            record->offer = Build(entry.offerName);
            if (rebuilt) rebuilt->push_back(record);
        }
        list.push_back(std::move(record));
    }
    return list;
}

void ShopDailyOffersController::SetCardPrice(const RecordPtr& record) const {
    const auto* config = Config();
    if (!record || !record->offer || !config || !config->cardPrice) return;
    // The configured price is for one card and serves all of them, so it is multiplied on a clone:
    // a price of 10 and 7 cards give 70. The product is taken in 64 bits and capped at INT32_MAX.
    auto price = config->cardPrice->Clone();
    const int64_t total = static_cast<int64_t>(price->Count()) * FirstProductCount(*record->offer);
    price->SetCount(static_cast<int32_t>(std::clamp<int64_t>(total, 0, INT32_MAX)));
    record->offer->SetPrice(std::move(price));
}

ShopDailyOffersController::Records ShopDailyOffersController::ShownCards(const Records& cards, size_t dailyOffers) const {
    const auto* config = Config();
    const int64_t slots = config ? config->cardsSlots : 0;
    // With 5 slots and 2 offers, 3 places are left; with 6 offers the result is 0, not -1. The
    // upper bound is raised to 0 for a negative slot count, as std::clamp needs ordered bounds.
    const auto places = static_cast<size_t>(std::clamp<int64_t>(slots - static_cast<int64_t>(dailyOffers), 0, std::max<int64_t>(slots, 0)));
    const size_t n = std::min(places, cards.size());
    // GenerateCards sorts by rising count, so the tail holds the largest cards: of 3, 8, 12, 20
    // and 25, three places show 12, 20 and 25.
    return Records(cards.end() - static_cast<std::ptrdiff_t>(n), cards.end());
}

void ShopDailyOffersController::Load() {
    if (!ShopOffersManager::IsProgressSynchronized() || !Config() || !ShopOffersManager::IsLobbyAwakened()) return;
    // Walks all_, so it has to come before the clear.
    UnregisterAll();
    all_.clear();
    Records rebuilt;
    gifts_ = Restore(kGiftsKey, true, &rebuilt);
    // The tag is set anew after the restore, since OnOfferPurchased counts gifts by it.
    for (const auto& g : gifts_) {
        if (g->offer) g->offer->SetTag(kGiftTag);
    }
    all_.insert(all_.begin(), gifts_.begin(), gifts_.end());
    // Passing false makes unfinished daily offers follow the current definitions, so a
    // configuration change reaches them on the next load. Gifts and cards stay as saved unless
    // they hold a random product.
    offers_ = Restore(kOffersKey, false, &rebuilt);
    all_.insert(all_.end(), offers_.begin(), offers_.end());
    cards_ = Restore(kCardsKey, true, &rebuilt);
    for (const auto& c : cards_) SetCardPrice(c);
    const auto shown = ShownCards(cards_, offers_.size());
    all_.insert(all_.end(), shown.begin(), shown.end());
    // Offers restored as they were saved were reported when they were made.
    for (const auto& r : rebuilt) OfferAnalytics::SendOfferEvent(*r);
    loaded_ = true;
    RegisterAll();
    OffersUpdated().Raise();
    Logger().Log(Describe("loaded"));
}

// The token is taken by value, so the coroutine keeps it alive. After each wait the loop tests it
// before touching self, which may be gone by then.
Engine::Routine ShopDailyOffersController::DailyRoutine(ShopDailyOffersController* self, std::shared_ptr<bool> alive) {
    while (*alive) {
        self->CheckDaily();
        co_await *Core::CoroutineRunner::GetWait(1.0f);
    }
}

void ShopDailyOffersController::CheckDaily() {
    const auto now = ShopOffersManager::ServerNow();
    // Until loaded_ is set, regenerating would overwrite saved lists that have not been read yet.
    if (!now || !loaded_ || !ShopOffersManager::IsProgressSynchronized() || !Config() ||
        !ShopOffersManager::IsLobbyAwakened() || ShopOffersManager::InMatch()) {
        return;
    }
    const auto last = NextUpdateTime();
    if (!last || *now >= last->AddDays(1)) Regenerate();
}

void ShopDailyOffersController::Regenerate() {
    const auto now = ShopOffersManager::ServerNow();
    const auto* common = ShopOffersManager::Common();
    if (!now) return;
    UnregisterAll();
    // The three lists and the time stamp are written between BeginChanges and EndChanges. The
    // early return stands above, so no begin is left without its end.
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::UpdateOffers);
    all_.clear();
    gifts_ = GenerateGifts();
    for (const auto& g : gifts_) {
        if (g->offer) g->offer->SetTag(kGiftTag);
    }
    all_.insert(all_.begin(), gifts_.begin(), gifts_.end());
    ProgressOperations::SetOffers(kGiftsKey, gifts_);
    // Needs the new gift: a card gift can change the number of draws here and removes its cat from
    // the cards below.
    offers_ = GenerateOffers(gifts_);
    all_.insert(all_.end(), offers_.begin(), offers_.end());
    ProgressOperations::SetOffers(kOffersKey, offers_);
    cards_ = GenerateCards(gifts_);
    const auto shown = ShownCards(cards_, offers_.size());
    all_.insert(all_.end(), shown.begin(), shown.end());
    ProgressOperations::SetOffers(kCardsKey, cards_);
    for (const Records* list : {&gifts_, &offers_, &cards_}) {
        for (const auto& r : *list) OfferAnalytics::SendOfferEvent(*r);
    }
    if (all_.size() <= 5) Logger().LogWarning("Daily offers count < 6!");
    const Engine::TimeSpan update = common ? common->UpdateTime() : Engine::TimeSpan::FromSeconds(int64_t{11 * 3600});
    Engine::DateTime day = now->Date();
    // The stamp is the latest update moment already past, not the time of the call. With an update
    // at 11:00, a call at 09:00 stamps yesterday 11:00, so CheckDaily regenerates again at 11:00
    // today; a call at 15:00 stamps today 11:00.
    if (now->TimeOfDay() < update) day = day.AddDays(-1);
    ProgressOperations::SetDailySlotUpdatedTime(day.Add(update));
    loaded_ = true;
    RegisterAll();
    sync.EndChanges();
    OffersUpdated().Raise();
    Logger().Log(Describe("updated"));
}

ShopDailyOffersController::Candidates ShopDailyOffersController::Collect(
    const tsl::ordered_map<std::string, DailyOfferEntry>& map, bool excludeNone) const {
    Candidates c;
    for (const auto& [name, entry] : map) {
        // NONE stands for drawing nothing, so it passes without a check for an offer behind it,
        // unless the caller shuts it out.
        if (entry.id == "NONE") {
            if (excludeNone) continue;
        } else {
            auto offer = Build(entry.id);
            if (!offer || !offer->IsValid()) continue;
        }
        c.entries.push_back(entry);
        // The total counts just the accepted entries, to match what Draw walks: weights 5, 3 and 2
        // with the 3 invalid give 7.
        c.total += entry.chance;
    }
    return c;
}

ShopDailyOffersController::Records ShopDailyOffersController::GenerateGifts() {
    Records list;
    const auto* config = Config();
    if (!config || !IsUnlocked()) return list;
    // The counter moves on a gift purchase, so the first gift comes back at each regeneration
    // until it is taken. If it is absent or invalid, the weighted draw below steps in.
    if (TakenGifts().Value() == 0 && !config->firstGifts.empty()) {
        auto it = config->firstGifts.find(1);
        if (it == config->firstGifts.end()) {
            Logger().LogError("No first gift with key 1 in daily offers");
        } else if (auto offer = Build(it->second); offer && offer->IsValid()) {
            list.push_back(std::make_shared<ShopOfferRecord>(offer));
            return list;
        }
    }
    const auto candidates = Collect(config->dailyGifts, false);
    const auto* drawn = Draw(candidates.entries, candidates.total);
    if (!drawn) return list;
    auto offer = Build(drawn->id);
    if (!offer) return list;
    for (const auto& product : offer->ProductsList()) {
        if (!product || product->ItemType() != ItemType::CatCard) continue;
        auto item = product->Item();
        if (!item) continue;
        const auto card = InventoryManager::Instance().FindOrGet(item);
        const int32_t max = card ? card->MaxCount() : INT32_MAX;
        item->SetCount(std::clamp(item->Count(), 0, std::max(max, 0)));
    }
    if (offer->IsValid()) list.push_back(std::make_shared<ShopOfferRecord>(offer));
    return list;
}

ShopDailyOffersController::Records ShopDailyOffersController::GenerateOffers(const Records& gifts) {
    Records list;
    const auto* config = Config();
    if (!config) return list;
    const auto owned = InventoryManager::Instance().GetOwnedItems(ItemType::Cat, 0);
    bool cardGift = false;
    if (!gifts.empty() && gifts.front()->offer && !gifts.front()->offer->ProductsList().empty()) {
        const auto item = gifts.front()->offer->ProductsList().front()->Item();
        cardGift = item && item->Id() == kCardItem;
    }
    // A player with one cat gets one draw without NONE; so does one with two cats when the gift is
    // cards. Otherwise there are two draws, in which NONE may win.
    const bool single = owned.size() == 1 || (owned.size() == 2 && cardGift);
    int32_t draws = single ? 1 : 2;
    auto candidates = Collect(config->dailyOffers, single);
    // A lone candidate is never drawn, so a map with one valid entry gives no daily offer.
    while (candidates.entries.size() >= 2 && draws > 0) {
        const auto* drawn = Draw(candidates.entries, candidates.total);
        if (!drawn) break;
        if (drawn->id != "NONE") {
            auto offer = Build(drawn->id);
            if (!offer || !offer->IsValid()) continue;  // drawn again, the draw not used up
            list.push_back(std::make_shared<ShopOfferRecord>(offer));
            // drawn points into the vector that erase_if rearranges, so its weight is subtracted
            // and its id copied first. Removing the id keeps the second draw from repeating the
            // offer; NONE stays in and can be drawn twice.
            candidates.total -= drawn->chance;
            const std::string id = drawn->id;
            std::erase_if(candidates.entries, [&id](const auto& e) { return e.id == id; });
        }
        --draws;
    }
    return list;
}

ShopDailyOffersController::Records ShopDailyOffersController::GenerateCards(const Records& gifts) {
    Records list;
    const auto* config = Config();
    if (!config) return list;
    int32_t bonus = 0;
    if (auto it = config->cardsBonuses.find(Player::MyPlayerInfo::Level()); it != config->cardsBonuses.end()) {
        bonus = it->second;
    } else {
        Logger().LogError("No cards bonus value for player level {MyPlayerInfo.Level} in daily offers");
    }
    auto cats = InventoryManager::Instance().GetOwnedItems<CatItem>(ItemType::Cat, 0);
    // Leaves out cats that need no more cards and a cat whose cards the gift already gives.
    std::erase_if(cats, [&](const std::shared_ptr<CatItem>& cat) {
        if (!cat || cat->CardsToMaxLevel() < 1) return true;
        for (const auto& g : gifts) {
            if (!g || !g->offer) continue;
            for (const auto& item : g->offer->Items()) {
                if (item && item->Id() == kCardItem && item->Owner() == cat->Id()) return true;
            }
        }
        return false;
    });
    // Decides which cats get a card, as the places below go to the front of the list.
    Core::QuilTools::Shuffle(cats);
    std::vector<int32_t> selections;
    const size_t selectionCount = std::min<size_t>(static_cast<size_t>(std::max(config->cardsSelectionsCount, 0)), cats.size());
    std::vector<CountRangeEntry> drops;
    for (const auto& [key, drop] : config->cardsDrop) drops.push_back(drop);
    for (size_t i = 0; i < selectionCount; ++i) {
        int32_t count = 0;
        if (const auto* drop = Draw(drops, config->totalCardsDropWeight)) {
            count = drop->maxCount > drop->minCount ? random_.Range(drop->minCount, drop->maxCount) : drop->minCount;
        }
        selections.push_back(count + bonus);
    }
    const size_t n = std::min<size_t>(static_cast<size_t>(std::max(config->cardsSlots, 0)), cats.size());
    if (n == 0) return list;
    std::vector<ItemParamsPtr> cards(n);
    std::vector<size_t> order;
    // Counts beyond the places top up existing cards, starting from the second. With n = 5 and 7
    // counts, targets 0 to 4 get one each, then 1 and 2 get another; with 10 counts all get two. A
    // single card takes everything, so b starts at 0.
    size_t b = n > 1 ? 1 : 0;
    for (size_t i = 0; i < selections.size(); ++i) {
        size_t target;
        if (i < n) {
            target = i;
        } else {
            target = b;
            b = (b + 1) % n;
        }
        const int32_t max = cats[target]->CardsToMaxLevel();
        if (!cards[target]) {
            auto card = ItemParams::Create(kCardItem, std::clamp(selections[i], 0, max));
            card->SetOwner(cats[target]->Id());
            cards[target] = std::move(card);
            order.push_back(target);
        } else {
            // Added in 64 bits and capped at what the cat still needs: 30 held plus 25 with a
            // maximum of 40 gives 40.
            const int64_t sum = static_cast<int64_t>(cards[target]->Count()) + selections[i];
            cards[target]->SetCount(static_cast<int32_t>(std::clamp<int64_t>(sum, 0, max)));
        }
    }
    // Holds just the targets that got a card; with fewer counts than places, the rest of cards
    // stays null.
    for (size_t target : order) {
        auto product = std::make_shared<ItemProduct>("", ProductType::Created, cards[target], 1);
        auto offer = OfferFactory::CreateBare("", OfferLifetime::Daily, product);
        if (!offer) continue;
        auto cardItem = InventoryManager::Instance().GetById(kCardItem);
        offer->SetId("daily_" + (cardItem ? cardItem->Name() : std::string("CatCard")) + "_" + cats[target]->Name());
        auto record = std::make_shared<ShopOfferRecord>(offer);
        SetCardPrice(record);
        list.push_back(std::move(record));
    }
    Logger().Log("Cat cards generated count: " + std::to_string(list.size()));
    std::stable_sort(list.begin(), list.end(),
                     [](const RecordPtr& a, const RecordPtr& b) { return FirstProductCount(*a->offer) < FirstProductCount(*b->offer); });
    return list;
}

void ShopDailyOffersController::OnOfferPurchased(const OfferPtr& offer) {
    if (!offer) return;
    if (offer->Tag() == kGiftTag) TakenGifts().SetValue(TakenGifts().Value() + 1);
    // Searches the three lists and not all_, since the list found also gives the key to save
    // under. Cards left unshown are covered too.
    for (auto* list : {&gifts_, &offers_, &cards_}) {
        for (const auto& record : *list) {
            if (record && record->offer == offer) {
                record->done = true;
                OffersUpdated().Raise();
                ProgressOperations::SetOffers(list == &gifts_ ? kGiftsKey : list == &offers_ ? kOffersKey : kCardsKey, *list);
                return;
            }
        }
    }
}

void ShopDailyOffersController::OnOfferInvalidated(const OfferPtr& offer) {
    for (const auto& record : all_) {
        // Acts only if the record itself also reports invalid. The record stays in all_ and just
        // loses its watch.
        if (record && record->offer == offer && !record->IsValid()) {
            ShopOffersManager::UnregisterWatch(record->offer);
            OffersUpdated().Raise();
            return;
        }
    }
}

void ShopDailyOffersController::RegisterAll() {
    for (const auto& record : all_) {
        if (!record) {
            Logger().LogError("Something wrong! Can not register watch OfferSlot == NULL");
            continue;
        }
        if (record->offer && !record->done) ShopOffersManager::RegisterWatch(record->offer);
    }
}

void ShopDailyOffersController::UnregisterAll() {
    for (const auto& record : all_) {
        if (!record) {
            Logger().LogError("Something wrong! Can not unregister watch OfferSlot == NULL");
            continue;
        }
        // all_ also holds records without a watch, such as those restored as done, so each is
        // checked first.
        if (record->offer && ShopOffersManager::IsWatched(record->offer.get())) ShopOffersManager::UnregisterWatch(record->offer);
    }
}

std::string ShopDailyOffersController::Describe(const std::string& word) const {
    std::string text = "ShopDailyOffersController " + word + " offers:";
    for (const auto& record : all_) {
        std::string label;
        if (record && record->offer) {
            label = record->offer->Id().empty() ? "???" : record->offer->Id();
        }
        text += " [" + label + "]";
    }
    return text;
}

}  // namespace Quillory
