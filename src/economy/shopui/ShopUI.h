#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/shopui/ShopBigOfferView.h"
#include "economy/shopui/ShopSmallOfferView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TimeSpan.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "progress/items/ShopOfferRecord.h"
#include "ui/input/SlideContent.h"

namespace Quillory {

// The shop slide's content: the calendar and fast offers as big views, the daily, chests, gems
// and coins offers as small views, kept in step with the offer controllers; it can be asked to
// open at the gems or coins section.
class ShopUI : public Engine::Behaviour {
public:
    using Records = std::vector<std::shared_ptr<ShopOfferRecord>>;
    enum class ScrollTarget : int32_t { None = 0, Gems = 1, Coins = 2 };
    struct Statics {
        Engine::Ref<ShopUI> instance;
        // Asked for before the screen first woke (its slide was never shown).
        int32_t pendingTarget = 0;
    };

    static void Register(Engine::ComponentRegistry& registry);
    static ShopUI* Instance();
    static bool IsShopActive();
    // The shop slide is the one shown.
    static bool IsShopSlideShown();
    static void ShowGemsOffers();
    static void ShowCoinsOffers();
    // "-" for a negative span, the shared time-span text otherwise.
    static std::string FormatTimeLeft(Engine::TimeSpan span);
    static void ShowObtainIndication(const std::shared_ptr<ShopOffer>& offer, OfferView* from);

    Engine::Ref<UI::SlideContent> shopSlideContent;
    Engine::Ref<Gui::Panel> scrollPanel;
    Engine::Ref<Gui::ScrollView> scroll;
    Engine::Ref<Engine::Transform> scrollTopPoint;
    Engine::Ref<Gui::Table> contentTable;
    // The template small views are made from (the engine copies templates, not scene objects).
    std::string smallOfferViewTemplate = "Offers/ShopSmallOfferView";
    Engine::Ref<Gui::Table> calendaryOffersTable;
    Engine::Ref<Gui::Table> fastOffersTable;
    Engine::Ref<Engine::GameObject> dailyOffersContainer;
    Engine::Ref<Gui::Grid> dailyOffersGrid;
    Engine::Ref<Engine::GameObject> chestsOffersContainer;
    Engine::Ref<Gui::Grid> chestsOffersGrid;
    Engine::Ref<Engine::GameObject> gemsOffersContainer;
    Engine::Ref<Gui::Grid> gemsOffersGrid;
    Engine::Ref<Engine::GameObject> coinsOffersContainer;
    Engine::Ref<Gui::Grid> coinsOffersGrid;

    void RefreshCalendar();
    void RefreshFast();
    void RefreshDaily();
    void RefreshResources();
    void RunLayout(bool toTop);
    ScrollTarget PendingTarget() const { return target_; }
    // The section the shop last scrolled to ("gems", "coins" or empty).
    const std::string& ScrolledTo() const { return scrolledTo_; }

    const std::vector<Engine::Ref<ShopBigOfferView>>& CalendarViews() const { return calendarViews_; }
    const std::vector<Engine::Ref<ShopBigOfferView>>& FastViews() const { return fastViews_; }
    const std::vector<Engine::Ref<ShopSmallOfferView>>& DailyViews() const { return dailyViews_; }
    const std::vector<Engine::Ref<ShopSmallOfferView>>& ChestsViews() const { return chestsViews_; }
    const std::vector<Engine::Ref<ShopSmallOfferView>>& GemsViews() const { return gemsViews_; }
    const std::vector<Engine::Ref<ShopSmallOfferView>>& CoinsViews() const { return coinsViews_; }
    // "gems [gems_pack_small 8001:119 -] ; coins [...]": the shown sections and their offers.
    std::string Describe() const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Keeps the records that are valid or bought, highest priority first (stable).
    static Records Kept(const Records& records);

private:
    template <class View>
    void Fill(const Records* records, std::vector<Engine::Ref<View>>& views, Engine::GameObject* section,
              Engine::Transform* parent, bool small);
    void ShowAt(ScrollTarget target);
    void ScrollToTarget();
    Engine::Routine Layout(bool toTop);

    std::vector<Engine::Ref<ShopBigOfferView>> calendarViews_, fastViews_;
    std::vector<Engine::Ref<ShopSmallOfferView>> dailyViews_, chestsViews_, gemsViews_, coinsViews_;
    ScrollTarget target_ = ScrollTarget::None;
    std::string scrolledTo_;
    Engine::RoutineHandle layout_;
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Quillory
