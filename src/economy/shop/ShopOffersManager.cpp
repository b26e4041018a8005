/*
 * Runs the shop's offers through static functions over one Statics object per world. Init waits
 * until IsReady holds and then starts the controllers once. Offers registered in the watch are
 * checked against inventory changes: CheckWatch raises OfferInvalidated for the ones a change
 * touches, and the timed controllers replace those that are no longer valid. BuyOffer takes one of
 * three paths by price, and each path that succeeds ends with the callback, the purchase events
 * and a cleared pending offer. A store purchase stays pending after BuyOffer returns, until the
 * store's answer comes in.
 */
#include "economy/shop/ShopOffersManager.h"

#include <algorithm>

#include "core/logging/FeatureLogger.h"
#include "core/singletons/CoroutineRunner.h"
#include "economy/shop/FastOffersController.h"
#include "economy/shop/InAppController.h"
#include "economy/shop/InAppProductCatalog.h"
#include "economy/shop/OfferAnalytics.h"
#include "economy/shop/OfferSlotsRotationController.h"
#include "economy/shop/ProductFactory.h"
#include "economy/shop/ResourcesOffersController.h"
#include "economy/shop/ShopDailyOffersController.h"
#include "economy/shop/OffersLobbySlotsController.h"
#include "net/ZenithTime.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemSpendReason.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/RewardGiver.h"
#include "progress/sync/ProgressSyncManager.h"
#include "signin/AuthSceneController.h"

namespace Quillory {

namespace {

Core::FeatureLogger Logger() { return Core::FeatureLogger("Shop offers"); }

constexpr int32_t kMoneyId = 8001;

std::string Describe(const ShopOffer& offer) { return offer.Id(); }

}  // namespace

ShopOffersManager::Statics::Statics()
    : calendar(std::make_unique<OfferSlotsRotationController>()),
      fast(std::make_unique<FastOffersController>()),
      resources(std::make_unique<ResourcesOffersController>()),
      daily(std::make_unique<ShopDailyOffersController>()),
      lobbySlots(std::make_unique<OffersLobbySlotsController>()) {}

ShopOffersManager::Statics::~Statics() = default;

ShopOffersManager::Statics& ShopOffersManager::S() { return Engine::World::Current().Statics<ShopOffersManager>(); }

bool ShopOffersManager::IsLobbyAwakened() {
    auto& s = S();
    // Either source is enough: the flag set by NotifyLobbyAwakened or the link. An unset link
    // counts as not awakened.
    return s.lobbyAwakened || (s.links.lobbyAwakened && s.links.lobbyAwakened());
}

void ShopOffersManager::NotifyLobbyAwakened() {
    // The flag has to be set before the event. The timed controllers answer the event with
    // Refresh, and Rebuild returns early while IsLobbyAwakened is still false.
    S().lobbyAwakened = true;
    S().LobbyAwakened.Raise();
}

void ShopOffersManager::NotifyOffersUnlocked() {
    auto& s = S();
    // Nothing is rebuilt before StartControllers has run, because the controllers get their Init
    // there.
    if (!s.controllersStarted) return;
    s.calendar->Rebuild();
    s.fast->Rebuild();
}

bool ShopOffersManager::IsProgressSynchronized() {
    auto& l = S().links;
    return l.progressSynchronized ? l.progressSynchronized() : AuthSceneController::IsProgressSynchronized();
}

bool ShopOffersManager::InMatch() {
    auto& l = S().links;
    // An unset link means no match, so CheckExpiry is then not held back.
    return l.inMatch && l.inMatch();
}

bool ShopOffersManager::OffersUnlocked() {
    auto& l = S().links;
    return !l.offersUnlocked || l.offersUnlocked();
}

// An empty result means the time is not known, and the expiry check skips its pass. A link that is
// set decides alone, even when it returns nothing.
std::optional<Engine::DateTime> ShopOffersManager::ServerNow() {
    auto& l = S().links;
    if (l.serverNow) return l.serverNow();
    if (!ZenithTime::IsSynchronized()) return std::nullopt;
    return ZenithTime::ServerNowDate();
}

const CommonOffersConfig* ShopOffersManager::Common() {
    auto& s = S();
    // Created on first use, so this works before Init too. IsReady tests the returned pointer for
    // null, and other callers have to do the same.
    if (!s.common) s.common = std::make_unique<RemoteConfig<CommonOffersConfig>>(ConfigId::ShopOffersCommon, false);
    return s.common->Value();
}

const UIStyleSystem::UIStyleTable* ShopOffersManager::ShopStyles() {
    // Null until Init has created the configuration; the two getters below behave alike.
    return S().shopStyles ? S().shopStyles->Value() : nullptr;
}
const UIStyleSystem::UIStyleTable* ShopOffersManager::BannerStyles() {
    return S().bannerStyles ? S().bannerStyles->Value() : nullptr;
}
const UIStyleSystem::UIStyleTable* ShopOffersManager::LobbySlotStyles() {
    return S().lobbySlotStyles ? S().lobbySlotStyles->Value() : nullptr;
}

bool ShopOffersManager::IsReady() {
    return Common() != nullptr && ProductFactory::Products() != nullptr && InAppProductCatalog::Instance().IsLoaded();
}

void ShopOffersManager::Init() {
    auto& s = S();
    // A second run would add the inventory and store handlers again, and each answer from the
    // store would then be handled twice.
    if (s.initialized) return;
    s.initialized = true;
    using UIStyleSystem::UIStyleTable;
    s.shopStyles = std::make_unique<RemoteConfig<UIStyleTable>>(ConfigId::ShopOffersStyle, true);
    s.bannerStyles = std::make_unique<RemoteConfig<UIStyleTable>>(ConfigId::ShopOffersBannersConfig, true);
    s.lobbySlotStyles = std::make_unique<RemoteConfig<UIStyleTable>>(ConfigId::ShopOffersLobbySlotsStyle, true);
    // AllSlotOffers walks this map in insertion order, so calendar offers come before fast ones.
    // The daily and resources controllers are not entered.
    s.controllersByType.insert_or_assign(OfferType::Calendary, s.calendar.get());
    s.controllersByType.insert_or_assign(OfferType::Fast, s.fast.get());
    auto& inventory = InventoryManager::Instance();
    // The handlers capture nothing and reach the state through S(), so they depend on no object's
    // lifetime.
    inventory.ItemObtained.Add([](const std::shared_ptr<InventoryItem>&, const ItemParamsPtr& changed) { CheckWatch(changed); }).Detach();
    inventory.ItemSpent.Add([](const ItemParamsPtr& changed) { CheckWatch(changed); }).Detach();
    Core::CoroutineRunner::RunWhen(&IsReady, &StartControllers);
    auto& inApp = InAppController::S();
    inApp.OnPurchaseSuccesfullUI.Add(
        [](const std::string& id, const std::vector<ItemParamsPtr>&) { OnStorePurchaseSucceeded(id); }).Detach();
    inApp.OnPurchaseFailedUI.Add([] { OnStorePurchaseFailed(); }).Detach();
}

void ShopOffersManager::StartControllers() {
    auto& s = S();
    if (s.controllersStarted) return;
    // Set before the Init calls, so that a nested call returns at the check above.
    s.controllersStarted = true;
    // The banner scheduler and the lobby offer slots come first, so that they see the slot
    // controllers' first records.
    if (s.links.startBannersScheduler) s.links.startBannersScheduler();
    s.lobbySlots->Init();
    s.calendar->Init();
    s.fast->Init();
    s.daily->Init();
    s.resources->Init();
    Logger().Log("Offers started: " + DescribeOffers());
}

// A record without an offer still shows as empty brackets. With calendar offer a and one empty
// fast slot, the text starts "Calendary [a]; Fast []".
std::string ShopOffersManager::DescribeOffers() {
    auto& s = S();
    auto list = [](const OffersController::Records& records) {
        std::string text;
        for (const auto& r : records) text += " [" + (r && r->offer ? r->offer->Id() : std::string()) + "]";
        return text;
    };
    return "Calendary" + list(s.calendar->Offers()) + "; Fast" + list(s.fast->Offers()) + "; Daily" +
           list(s.daily->All()) + "; Resource" + list(s.resources->Offers());
}

std::vector<ShopOffersManager::OfferPtr> ShopOffersManager::ResourceOffers(const std::string& group) {
    auto& r = *S().resources;
    // Any group name other than "gems" or "coins" gives the chests.
    const auto& records = group == "gems" ? r.Gems() : group == "coins" ? r.Coins() : r.Chests();
    std::vector<OfferPtr> offers;
    for (const auto& record : records) {
        if (record && record->offer) offers.push_back(record->offer);
    }
    return offers;
}

OffersController::Records ShopOffersManager::AllSlotOffers() {
    OffersController::Records all;
    for (const auto& [type, controller] : S().controllersByType) {
        // The map holds base pointers, and Offers() is called through OffersController, so an
        // entry of another kind is skipped.
        if (auto* offers = dynamic_cast<OffersController*>(controller)) {
            auto records = offers->Offers();
            all.insert(all.end(), records.begin(), records.end());
        }
    }
    return all;
}

// Collects the item dependences of the offer's products, so that CheckWatch can tell which offers
// an inventory change concerns. A null offer is ignored; one already registered or without
// products is logged and left as it was.
void ShopOffersManager::RegisterWatch(const OfferPtr& offer) {
    if (!offer) return;
    auto& watch = S().watch;
    if (watch.count(offer.get())) {
        Logger().LogError(Engine::Format("Something wrong! Offer {0} already registered in validation watch!", Describe(*offer)));
        return;
    }
    if (offer->ProductsList().empty()) {
        Logger().LogError(
            Engine::Format("Something wrong! Can't register empty products offer {0} in validation watch!", Describe(*offer)));
        return;
    }
    auto& entry = watch[offer.get()];
    // The entry owns a shared pointer besides the raw key. While an offer is watched, its address
    // can't be reused by another offer, which keeps the key unique.
    entry.first = offer;
    for (const auto& product : offer->ProductsList()) {
        if (!product) continue;
        if (auto deps = ProductValidationItemDependence::Create(*product)) {
            entry.second.insert(entry.second.end(), deps->begin(), deps->end());
        }
    }
}

void ShopOffersManager::UnregisterWatch(const OfferPtr& offer) {
    if (!offer) return;
    auto& watch = S().watch;
    // erase returns the number of entries removed, so 0 means the offer was not registered.
    if (!watch.erase(offer.get())) {
        Logger().LogError(Engine::Format("Something wrong! Can't unregister not registered offer {0} in validation watch",
                                           Describe(*offer)));
    }
}

void ShopOffersManager::CheckWatch(const ItemParamsPtr& changed) {
    if (!changed) return;
    auto& s = S();
    // The offers are collected first and the events raised afterwards. Handlers replace offers,
    // which erases and inserts watch entries and could invalidate the iterators of a loop still
    // running over the map. The shared pointers in the list also keep the offers alive meanwhile.
    std::vector<OfferPtr> hit;
    for (const auto& [key, entry] : s.watch) {
        for (const auto& dependence : entry.second) {
            if (dependence.Matches(*changed)) {
                if (std::find(hit.begin(), hit.end(), entry.first) == hit.end()) hit.push_back(entry.first);
                // One matching dependence is enough for an offer.
                break;
            }
        }
    }
    for (const auto& offer : hit) {
        // Giving the items of the offer being bought can itself change the inventory. If the offer
        // were replaced here, OnOfferPurchased would no longer find its record and could not mark
        // the slot as done.
        if (offer == s.pendingOffer) continue;
        // An earlier handler may have refilled it already.
        if (!s.watch.count(offer.get())) continue;
        s.OfferInvalidated.Raise(offer);
    }
}

void ShopOffersManager::ClearPending() {
    auto& s = S();
    s.pendingOffer.reset();
    s.pendingCallback = nullptr;
}

void ShopOffersManager::BuyOffer(const OfferPtr& offer, Callback callback) {
    auto& s = S();
    // The purchase ends here without running the callback, as it also does when it is refused
    // below.
    if (!offer || !offer->IsValid()) return;
    // One store purchase at a time: a second would lose the first one's answer.
    if (s.pendingOffer && s.pendingOffer->Price() && s.pendingOffer->Price()->Id() == kMoneyId) {
        Logger().LogError("Something wrong! A store purchase is pending, " + offer->Id() + " refused");
        return;
    }
    auto& sync = ProgressSyncManager::Instance();
    // Paired with the last EndChanges of the method. The currency branch nests a second pair
    // inside, so an early return added below would leave the changes open.
    sync.BeginChanges(ProgressOperation::Analytics);
    auto& analytics = Analytics::InhouseAnalytics::Instance();
    Analytics::AnalyticsEvents::SendOfferBuyAttempt(analytics, OfferAnalytics::ToAnalytics(*offer));
    const auto& price = offer->Price();
    if (IsFreePrice(price)) {
        // Both fields must be set before GiveOffer, which takes the callback from them, and before
        // rewards are given, so that CheckWatch skips this offer.
        s.pendingOffer = offer;
        s.pendingCallback = std::move(callback);
        GiveOffer(offer);
    } else if (price->Id() == kMoneyId) {
        // Kept until OnStorePurchaseSucceeded or OnStorePurchaseFailed clears it. The analytics
        // event goes out with 0 here and with 1 on success.
        s.pendingOffer = offer;
        s.pendingCallback = std::move(callback);
        Analytics::AnalyticsEvents::SendOfferPurchase(analytics, OfferAnalytics::ToAnalytics(*offer), 0);
        InAppController::BuyOffer(*offer);
    } else {
        sync.BeginChanges(ProgressOperation::ObtainOffer);
        if (InventoryManager::Instance().Exchange(offer->Items(), {price}, ItemObtainSource::Shop,
                                                  ItemSpendReason::ObtainOffer)) {
            // Set only once the exchange has succeeded, so PendingOffer names this offer during
            // the callback and the purchase events. A failed exchange leaves the pending fields
            // untouched and the callback unused.
            s.pendingOffer = offer;
            s.pendingCallback = std::move(callback);
            if (s.pendingCallback) s.pendingCallback();
            AnnounceBought(offer);
            ClearPending();
        }
        sync.EndChanges();
    }
    sync.EndChanges();
}

// Expects BuyOffer to have stored the pending callback. The rewards come first, so the callback
// and the purchase handlers run after they have been handed over.
void ShopOffersManager::GiveOffer(const OfferPtr& offer) {
    auto& s = S();
    RewardGiver::GiveRewards(offer->Items(), nullptr, ItemObtainSource::Shop, ProgressOperation::ObtainOffer);
    if (s.pendingCallback) s.pendingCallback();
    AnnounceBought(offer);
    ClearPending();
}

void ShopOffersManager::AnnounceBought(const OfferPtr& offer) {
    auto& s = S();
    // Raised before the list is gathered, because timed controllers may refill the slot in their
    // handler. The second event therefore carries the offers as they stand after the purchase, and
    // the bought one may be missing from it.
    s.OfferPurchased.Raise(offer);
    std::vector<OfferPtr> onSale;
    auto add = [&](const OffersController::Records& records) {
        for (const auto& r : records) {
            if (r && r->offer) onSale.push_back(r->offer);
        }
    };
    add(s.calendar->Offers());
    add(s.fast->Offers());
    add(s.resources->Offers());
    s.OfferPurchasedAmong.Raise(offer, onSale);
}

void ShopOffersManager::OnStorePurchaseSucceeded(const std::string& productId) {
    auto& s = S();
    // This copy keeps the offer alive for the calls below, even if a handler clears the pending
    // one.
    auto offer = s.pendingOffer;
    // The answer has to name the pending offer's product. With "a" pending, an answer for "b" is
    // logged and no callback runs.
    if (offer && offer->InAppId() == productId) {
        Analytics::AnalyticsEvents::SendOfferPurchase(Analytics::InhouseAnalytics::Instance(),
                                                      OfferAnalytics::ToAnalytics(*offer), 1);
        if (s.pendingCallback) s.pendingCallback();
        AnnounceBought(offer);
    } else {
        Logger().LogError("Some shit happens on buying offer inapp!");
    }
    ClearPending();
}

// Clearing the pending offer lets the next BuyOffer through. The callback is dropped without being
// called, so it can't serve to detect a failure.
void ShopOffersManager::OnStorePurchaseFailed() { ClearPending(); }

}  // namespace Quillory
