#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "economy/shop/CommonOffersConfig.h"
#include "economy/shop/OffersController.h"
#include "economy/shop/ProductValidationItemDependence.h"
#include "net/config/RemoteConfig.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "progress/items/ShopOffer.h"
#include "ui/styles/UIStyleTable.h"

namespace Quillory {

class FastOffersController;
class OfferSlotsRotationController;
class ResourcesOffersController;
class ShopDailyOffersController;
class OffersLobbySlotsController;

// The hub of the shop's offers: the offer controllers by type, the validation watch that withdraws
// offers whose products can no longer be received, the style tables, and buying an offer (free,
// for game currency, or through the store). One per world.
class ShopOffersManager {
public:
    using OfferPtr = std::shared_ptr<ShopOffer>;
    using Callback = std::function<void()>;

    // What the manager reads of later subsystems; the composition root sets these.
    struct Links {
        // The lobby has awakened (the lobby's own event also calls NotifyLobbyAwakened).
        std::function<bool()> lobbyAwakened;
        // A match controller exists.
        std::function<bool()> inMatch;
        // The player's ranked matches reached the "Offers" threshold; unset: unlocked.
        std::function<bool()> offersUnlocked;
        // The server time; unset: the synchronised server clock.
        std::function<std::optional<Engine::DateTime>()> serverNow;
        // Sign-in has synchronised the progress; unset: the sign-in scene's flag.
        std::function<bool()> progressSynchronized;
        // Starts the offer banners scheduler, first of the controllers.
        std::function<void()> startBannersScheduler;
    };

    struct Statics {
        Statics();
        ~Statics();
        Links links;
        Engine::Event<const OfferPtr&> OfferInvalidated;
        Engine::Event<const OfferPtr&> OfferPurchased;
        Engine::Event<const OfferPtr&, const std::vector<OfferPtr>&> OfferPurchasedAmong;
        // Raised when the lobby awakens (the timed controllers' unlock check listens).
        Engine::Event<> LobbyAwakened;

        std::unordered_map<const ShopOffer*, std::pair<OfferPtr, std::vector<ProductValidationItemDependence>>> watch;
        tsl::ordered_map<OfferType, BaseOffersController*> controllersByType;
        std::unique_ptr<OfferSlotsRotationController> calendar;
        std::unique_ptr<FastOffersController> fast;
        std::unique_ptr<ResourcesOffersController> resources;
        std::unique_ptr<ShopDailyOffersController> daily;
        std::unique_ptr<OffersLobbySlotsController> lobbySlots;
        std::unique_ptr<RemoteConfig<CommonOffersConfig>> common;
        std::unique_ptr<RemoteConfig<UIStyleSystem::UIStyleTable>> shopStyles;
        std::unique_ptr<RemoteConfig<UIStyleSystem::UIStyleTable>> bannerStyles;
        std::unique_ptr<RemoteConfig<UIStyleSystem::UIStyleTable>> lobbySlotStyles;
        OfferPtr pendingOffer;
        Callback pendingCallback;
        bool initialized = false;
        bool controllersStarted = false;
        bool lobbyAwakened = false;
    };
    static Statics& S();
    static Links& GetLinks() { return S().links; }

    // Once, after the sign-in scene has loaded; the controllers start once the common and products
    // configurations and the store catalogue are there.
    static void Init();
    static bool ControllersStarted() { return S().controllersStarted; }
    // Whether the three conditions of the controllers' start hold.
    static bool IsReady();
    static void NotifyLobbyAwakened();
    // The "Offers" threshold was reached: the timed controllers fill their other slots.
    static void NotifyOffersUnlocked();
    static bool IsLobbyAwakened();
    static bool IsProgressSynchronized();
    static bool InMatch();
    static bool OffersUnlocked();
    static std::optional<Engine::DateTime> ServerNow();

    static const CommonOffersConfig* Common();
    static const UIStyleSystem::UIStyleTable* ShopStyles();
    static const UIStyleSystem::UIStyleTable* BannerStyles();
    static const UIStyleSystem::UIStyleTable* LobbySlotStyles();

    static OffersController::Records AllSlotOffers();
    // "Calendary [a] [b]; Fast [c]; Resource [d]": the offers held per group, for logs and the walk.
    static std::string DescribeOffers();
    // The resources offers sold for a currency's own items ("gems" or "coins"), in list order.
    static std::vector<OfferPtr> ResourceOffers(const std::string& group);
    static FastOffersController* Fast() { return S().fast.get(); }
    static OfferSlotsRotationController* Calendar() { return S().calendar.get(); }
    static ResourcesOffersController* Resources() { return S().resources.get(); }
    static ShopDailyOffersController* Daily() { return S().daily.get(); }
    static OffersLobbySlotsController* LobbySlots() { return S().lobbySlots.get(); }

    static void RegisterWatch(const OfferPtr& offer);
    static void UnregisterWatch(const OfferPtr& offer);
    static bool IsWatched(const ShopOffer* offer) { return S().watch.count(offer) > 0; }
    static void CheckWatch(const ItemParamsPtr& changed);

    // Starts a purchase; the callback runs once the offer is paid for or given.
    static void BuyOffer(const OfferPtr& offer, Callback callback);
    static bool IsFreePrice(const ItemParamsPtr& price) { return !price || price->Id() < 0; }
    static const OfferPtr& PendingOffer() { return S().pendingOffer; }

    // The store's answers (the purchase controller's events).
    static void OnStorePurchaseSucceeded(const std::string& productId);
    static void OnStorePurchaseFailed();

private:
    static void StartControllers();
    static void GiveOffer(const OfferPtr& offer);
    static void AnnounceBought(const OfferPtr& offer);
    static void ClearPending();
};

}  // namespace Quillory
