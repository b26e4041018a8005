#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "progress/analytics/AnalyticsEvents.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Analytics {

// Times visits to the lobby's shop slide and the offer clicks in them (event 12). One per lobby.
class ShopVisitAnalytics : public Engine::Behaviour {
  public:
    using Offer = AnalyticsEvents::Offer;
    using Unsubscribe = std::function<void()>;
    using SlideHandler = std::function<void(bool toShopSlide)>;
    using OfferHandler = std::function<void(const Offer& offer, const std::vector<Offer>& shown)>;

    // The lobby's slide-changed event and the shop's offer-clicked event (an offer bought, among
    // those on sale), set by the analytics module.
    struct Hooks {
        std::function<bool()> shopExists;
        std::function<Unsubscribe(SlideHandler)> subscribeSlideChanged;
        std::function<Unsubscribe(OfferHandler)> subscribeOfferClicked;
    };
    struct Statics {
        Hooks hooks;
        // The tag of the last window the window base measured: where a shop visit came from.
        std::string LastWindowTag;
    };
    static Statics& S();
    static Hooks& GetHooks() { return S().hooks; }
    static std::string& LastWindowTag() { return S().LastWindowTag; }

    static void Register(Engine::ComponentRegistry& registry);

    void OnEnable() override;
    void OnDisable() override;

    void OnSlideChanged(bool toShopSlide);
    void OnOfferClicked(const Offer& offer, const std::vector<Offer>& shown);
    void SendVisit();

    bool InShop() const { return inShop_; }

  private:
    static int32_t SecondsSince(float start);
    bool inShop_ = false;
    float enteredAt_ = -1.0f;
    float lastClickAt_ = -1.0f;
    bool clicked_ = false;
    Unsubscribe slideSubscription_;
    Unsubscribe offerSubscription_;
};

}  // namespace Quillory::Analytics
