/*
 * Drives store purchases from launch to reward. Init connects the store's callbacks and launches
 * it with the catalog's ids. BuyOffer saves the offer's items under the product id and then asks
 * the store to sell; OnPurchaseSucceeded takes that record, gives the items and adds the purchase
 * to the history. Results reach the UI through events in per-world statics, and a purchase or
 * synchronized progress marks the payer cohort for recalculation.
 */
#include "economy/shop/InAppController.h"

#include "core/settings/Defs.h"
#include "economy/shop/CohortCalculator.h"
#include "economy/shop/InAppProductCatalog.h"
#include "economy/shop/PurchaseHistory.h"
#include "economy/shop/ShopOffersManager.h"
#include "progress/slots/OfferSlotsSlot.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/catalog/ItemParamsJsonConverter.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/inventory/RewardGiver.h"
#include "progress/items/ShopOffer.h"
#include "progress/sync/ProgressOperation.h"
#include "signin/AuthSceneController.h"

namespace Quillory {

namespace {

// Returns an object in every case: nothing stored, or text that does not parse to an object, gives
// an empty one, so callers can index and search it without checks.
Engine::Json ReadPending() {
    const std::string text = Engine::PlayerPrefs::Current().GetString(InAppController::kPendingItemsKey, "");
    if (text.empty()) return Engine::Json::object();
    Engine::Json j = Engine::JsonText::Parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Engine::Debug::LogError("[InApp] stored pending purchases unreadable, dropped");
        return Engine::Json::object();
    }
    return j;
}

void WritePending(const Engine::Json& pending) {
    auto& prefs = Engine::PlayerPrefs::Current();
    prefs.SetString(InAppController::kPendingItemsKey, pending.dump());
    // Saved at once, so that the record is still there if the game closes before the store
    // delivers.
    prefs.Save();
}

}  // namespace

InAppController::Statics& InAppController::S() { return Engine::World::Current().Statics<InAppController>(); }

void InAppController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<InAppController>("InAppController");
}

void InAppController::Init() {
    if (initialized_ || subscribed_) return;
    // Set before Launch, so a second Init during the launch does nothing. OnLaunchFailed clears
    // both flags, which lets Init run again.
    subscribed_ = true;
    auto& store = Services::StorePurchase::Current();
    // The callbacks can be called after this component is gone, so they check the Ref first; those
    // that only raise events need no instance and use the statics.
    Engine::Ref<InAppController> self(this);
    auto& l = store.listener;
    l.launched = [self](const std::vector<Services::StoreProduct>& products) {
        if (auto* c = self.Get()) c->OnLaunched(products);
    };
    l.launchFailed = [self] {
        if (auto* c = self.Get()) c->OnLaunchFailed();
    };
    l.purchaseSucceeded = [self](const std::string& id, const std::string& payload) {
        if (auto* c = self.Get()) c->OnPurchaseSucceeded(id, payload);
    };
    l.purchaseFailed = [] { S().OnPurchaseFailedUI.Raise(); };
    l.restoreSucceeded = [] { S().OnRestoreSuccessUI.Raise(); };
    l.restoreFailed = [] { S().OnRestoreFailedUI.Raise(); };
    l.transactionStateChanged = [](bool on) { S().OnPurchaseProcessStateChangedUI.Raise(on); };
    AuthSceneController::ProgressSynchronized().Add(Engine::EventKey::Of(this), [self] {
        if (auto* c = self.Get()) c->OnProgressSynchronized();
    }).Detach();
    store.Launch(InAppProductCatalog::Instance().AllIds(), Core::Defs::IsVerboseLogging);
}

void InAppController::OnLaunched(const std::vector<Services::StoreProduct>& products) {
    // The catalog is filled before the event, so its handlers can already look up the products.
    InAppProductCatalog::Instance().SetProducts(products);
    initialized_ = true;
    CohortCalculator::MarkDirty();
    S().OnInitSuccessUI.Raise(products);
}

void InAppController::OnLaunchFailed() {
    initialized_ = false;
    subscribed_ = false;
    S().OnInitFailedUI.Raise();
}

void InAppController::BuyOffer(const ShopOffer& offer) {
    // The items are the offer's as the client knows them; they are kept until the store delivers.
    Engine::Json pending = ReadPending();
    Engine::Json items = Engine::Json::array();
    for (const auto& item : offer.Items()) {
        if (item && item->IsValid()) items.push_back(item->ToSaveString());
    }
    // One record per product id: buying the same product again replaces its stored items. It is
    // written before Buy, because the store's answer is matched against it.
    pending[offer.InAppId()] = items;
    WritePending(pending);
    Services::StorePurchase::Current().Buy(offer.InAppId(), items.dump());
}

void InAppController::RestoreInApps() { Services::StorePurchase::Current().Restore(); }

void InAppController::OnPurchaseSucceeded(const std::string& productId, const std::string& payload) {
    // The store's payload is only echoed back: the items come from the purchase recorded for a
    // product the game sells, so nothing is given for an unknown product or an unrecorded purchase.
    Engine::Json pending = ReadPending();
    auto it = pending.find(productId);
    if (!InAppProductCatalog::IsKnownId(productId) || it == pending.end() || !it->is_array()) {
        Engine::Debug::LogError("[InApp] Received unknown purchase " + productId + ", nothing given: " + payload);
        S().OnPurchaseFailedUI.Raise();
        return;
    }
    std::vector<ItemParamsPtr> items;
    for (const auto& text : *it) {
        // Entries that are not text or do not parse to a valid item are left out; the rest are
        // still given.
        if (!text.is_string()) continue;
        auto item = ItemParamsJsonConverter::Parse(text.get<std::string>());
        if (item && item->IsValid()) items.push_back(std::move(item));
    }
    Engine::Debug::Log("Received: " + productId + ": " + it->dump());
    // The record is removed and saved before the reward is given, so a repeated callback for the
    // same purchase finds none and gives nothing.
    pending.erase(it);
    WritePending(pending);
    RewardGiver::GiveRewards(items, nullptr, ItemObtainSource::Shop, ProgressOperation::InAppObtainItems, productId);
    // The tier is the purchase's amount in the payer cohort ranges.
    PurchaseHistory::Add(ShopOffersManager::ServerNow() ? OfferSlotsSlot::ToUnixSeconds(*ShopOffersManager::ServerNow())
                                                        : 0,
                         InAppProductCatalog::ProductTier(productId));
    // Marked after the history has the purchase, so the next Cohort call counts it.
    CohortCalculator::MarkDirty();
    S().OnPurchaseSuccesfullUI.Raise(productId, items);
}

// Pending store purchases are completed here, once progress is synchronized, and the cohort is
// marked so that the next read uses the current history.
void InAppController::OnProgressSynchronized() {
    Services::StorePurchase::Current().CompletePendingPurchases();
    CohortCalculator::MarkDirty();
}

}  // namespace Quillory
