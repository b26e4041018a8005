#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/singletons/DontDestroySingletonBehavior.h"
#include "platform/engine/Event.h"
#include "platform/services/StorePurchase.h"
#include "progress/catalog/ItemParams.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

class ShopOffer;

// The game's side of money purchases: starts the store with the product table, buys the product of
// an offer, gives the items of a completed purchase and turns the store's answers into events.
// Lives in the first scene for the whole process.
class InAppController : public Core::DontDestroySingletonBehavior<InAppController> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // The items asked for each product bought and not yet delivered, kept across restarts.
    static constexpr const char* kPendingItemsKey = "InAppController.PendingItems";

    struct Statics {
        Engine::Event<const std::vector<Services::StoreProduct>&> OnInitSuccessUI;
        Engine::Event<> OnInitFailedUI;
        Engine::Event<const std::string&, const std::vector<ItemParamsPtr>&> OnPurchaseSuccesfullUI;
        Engine::Event<> OnPurchaseFailedUI;
        Engine::Event<> OnRestoreSuccessUI;
        Engine::Event<> OnRestoreFailedUI;
        Engine::Event<bool> OnPurchaseProcessStateChangedUI;
    };
    static Statics& S();

    // Later calls do nothing.
    void Init();
    void Initialize() { Init(); }
    bool IsInitialized() const { return initialized_; }

    // Asks the store for the offer's product; the offer's items are kept with the purchase.
    static void BuyOffer(const ShopOffer& offer);
    static void RestoreInApps();

    // The store's answers.
    void OnLaunched(const std::vector<Services::StoreProduct>& products);
    void OnLaunchFailed();
    void OnPurchaseSucceeded(const std::string& productId, const std::string& payload);
    void OnProgressSynchronized();

private:
    bool initialized_ = false;
    bool subscribed_ = false;
};

}  // namespace Quillory
