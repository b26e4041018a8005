/*
 * Runs the shop screen: it turns the offer controllers' records into views, keeps them current and
 * scrolls to a requested section. OnEnable refreshes every section, and controller events refresh
 * a single one while the screen is active. Each refresh passes its records to Fill, which reuses,
 * destroys or creates views, and a layout coroutine follows. Scroll requests made before the
 * screen exists wait in the world's statics until Awake takes them over.
 */
#include "economy/shopui/ShopUI.h"

#include <algorithm>

#include "core/time/HollTime.h"
#include "economy/ItemsObtainingIndicationsController.h"
#include "economy/shop/FastOffersController.h"
#include "economy/shop/OfferSlotsRotationController.h"
#include "economy/shop/ResourcesOffersController.h"
#include "economy/shop/ShopDailyOffersController.h"
#include "economy/shop/ShopOffersManager.h"
#include "lobby/LobbyController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Routine.h"
#include "platform/engine/World.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "ui/WindowSlide.h"
#include "ui/WindowsManager.h"
#include "ui/windows/OfferBannerFactory.h"
#include "ui/windows/WindowTemplates.h"

namespace Quillory {

namespace {

// Kept per world: the current screen and the scroll target waiting for it.
ShopUI::Statics& S() { return Engine::World::Current().Statics<ShopUI>(); }

std::string PriceText(const ShopOffer& offer) {
    return offer.Price() ? offer.Price()->ToSaveString() : std::string("free");
}

}  // namespace

// Null before Awake and after OnDestroy, so callers check it.
ShopUI* ShopUI::Instance() { return S().instance.Get(); }

bool ShopUI::IsShopActive() {
    ShopUI* shop = Instance();
    return shop && shop->gameObject()->activeInHierarchy();
}

// Asks whether the slide is selected, not just whether the object is active; OfferView::Update
// relies on this before it removes markers.
bool ShopUI::IsShopSlideShown() {
    ShopUI* shop = Instance();
    UI::SlideContent* content = shop ? shop->shopSlideContent.Get() : nullptr;
    return content && content->IsSelected();
}

std::string ShopUI::FormatTimeLeft(Engine::TimeSpan span) {
    // Zero still goes through the formatter; a negative span, from an offer past its end, gives
    // "-".
    if (span.Ticks() < 0) return "-";
    return Core::HollTime::FormatTimeSpan(span);
}

// The same items are deferred first and then indicated. A null offer is ignored, and a null view
// passes on a null transform.
void ShopUI::ShowObtainIndication(const std::shared_ptr<ShopOffer>& offer, OfferView* from) {
    if (!offer) return;
    const auto items = offer->Items();
    DeferredItemsChangingManager::Instance().DeferList(items);
    if (auto* indications = ItemsObtainingIndicationsController::Instance()) {
        indications->Show(nullptr, items, from ? from->transform() : nullptr);
    }
}

// Drops null records and those neither valid nor done, then sorts by falling priority. The stable
// sort keeps ties in their incoming order: priorities 1, 5, 5 become 5, 5, 1 with the two fives
// unswapped. A record without an offer counts as priority 0.
ShopUI::Records ShopUI::Kept(const Records& records) {
    Records kept;
    for (const auto& r : records) {
        if (r && (r->IsValid() || r->done)) kept.push_back(r);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        const int32_t pa = a->offer ? a->offer->Priority() : 0;
        const int32_t pb = b->offer ? b->offer->Priority() : 0;
        return pa > pb;
    });
    return kept;
}

void ShopUI::Awake() {
    S().instance = this;
    // Taken over and reset at once, so one request isn't repeated by a later screen.
    target_ = static_cast<ScrollTarget>(S().pendingTarget);
    S().pendingTarget = 0;
    if (Gui::Panel* panel = scrollPanel.Get()) panel->SetClipping(Gui::Clipping::SoftClip);
    // Handlers outlive a destroyed screen harmlessly: each one checks it first.
    Engine::Ref<ShopUI> self(this);
    // Events for an inactive screen are dropped without loss, since OnEnable refreshes all
    // sections.
    auto active = [self]() -> ShopUI* {
        ShopUI* shop = self.Get();
        return shop && shop->gameObject()->activeInHierarchy() ? shop : nullptr;
    };
    // The casts give both controllers one type, so a single loop can subscribe to them.
    for (TimedOfferSlotsController* timed : {static_cast<TimedOfferSlotsController*>(ShopOffersManager::Calendar()),
                                             static_cast<TimedOfferSlotsController*>(ShopOffersManager::Fast())}) {
        if (!timed) continue;
        // Settled at subscription time; the handler captures the flag and refreshes just its own
        // section.
        const bool calendar = timed == static_cast<TimedOfferSlotsController*>(ShopOffersManager::Calendar());
        auto refresh = [active, calendar] {
            if (ShopUI* shop = active()) {
                if (calendar) shop->RefreshCalendar();
                else shop->RefreshFast();
                // False leaves the scroll position alone, so an update doesn't throw the player
                // back to the top.
                shop->RunLayout(false);
            }
        };
        Keep(timed->RecordChanged.Add([refresh](const auto&) { refresh(); }));
        Keep(timed->OfferReplaced.Add(refresh));
    }
    Keep(ShopDailyOffersController::OffersUpdated().Add([active] {
        if (ShopUI* shop = active()) {
            shop->RefreshDaily();
            shop->RunLayout(false);
        }
    }));
    if (auto* resources = ShopOffersManager::Resources()) {
        Keep(resources->OffersUpdated.Add([active] {
            if (ShopUI* shop = active()) {
                shop->RefreshResources();
                shop->RunLayout(false);
            }
        }));
    }
}

void ShopUI::OnDestroy() {
    // Another screen may have registered itself in the meantime; its entry must stay.
    if (S().instance.Get() == this) S().instance = nullptr;
}

void ShopUI::OnEnable() {
    RefreshCalendar();
    RefreshFast();
    RefreshDaily();
    RefreshResources();
    RunLayout(true);
}

// Brings the views of one section in line with its records in two passes: first it removes views
// that no longer fit, then it updates or creates one per kept record. Null records mean there is
// no source and hide the section; an empty list leaves the section active and removes its views.
template <class View>
void ShopUI::Fill(const Records* records, std::vector<Engine::Ref<View>>& views, Engine::GameObject* section,
                  Engine::Transform* parent, bool small) {
    if (!records) {
        if (section) section->SetActive(false);
        return;
    }
    if (section) section->SetActive(true);
    const Records kept = Kept(*records);
    // Runs backwards so that erasing entry i shifts just the entries already checked.
    for (size_t i = views.size(); i-- > 0;) {
        View* view = views[i].Get();
        bool keep = view != nullptr;
        if (keep) {
            const auto& shown = view->Record();
            // Compares pointers, not contents: a replaced record object gets a new view even if
            // its offer is the same.
            keep = shown && std::find(kept.begin(), kept.end(), shown) != kept.end() && (shown->IsValid() || shown->done);
            // A big view is built from its offer's template and can't be turned into another one.
            // Small views share one template and skip this test.
            if (keep && !small && shown->offer && shown->offer->Template() != view->ViewName()) keep = false;
        }
        if (!keep) {
            // An entry whose view is already gone has nothing to destroy and is just erased.
            if (view) Engine::World::Current().Destroy(view->gameObject());
            views.erase(views.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (size_t i = 0; i < kept.size(); ++i) {
        const auto& record = kept[i];
        View* view = nullptr;
        // Reuses the view that already shows this record, which spares a new object on each
        // refresh.
        for (const auto& v : views) {
            if (v && v->Record() == record) view = v.Get();
        }
        if (!view) {
            if (small) {
                Engine::GameObject* go = UI::WindowTemplates::AddChild(parent, smallOfferViewTemplate, "ShopUI");
                view = go ? go->GetComponent<View>() : nullptr;
            } else {
                view = UI::OfferBannerFactory::CreateShopBigView<View>(parent, record->offer->Template());
            }
            if (!view) return;
            views.emplace_back(view);
            view->gameObject()->SetActive(true);
        }
        view->Show(record);
        // Child order follows the sorted records before the caller repositions its table or grid.
        view->transform()->SetSiblingIndex(static_cast<int32_t>(i));
    }
}

void ShopUI::RefreshCalendar() {
    auto* calendar = ShopOffersManager::Calendar();
    Records records;
    if (calendar) {
        for (const auto& r : calendar->Offers()) {
            // Done records are left out here, so a bought calendar offer disappears, whereas the
            // daily and resource sections pass theirs on and can show them as obtained.
            if (r && !r->done && r->IsValid()) records.push_back(r);
        }
    }
    Gui::Table* table = calendaryOffersTable.Get();
    // Without a table the views are parented to the screen itself.
    Fill(calendar ? &records : nullptr, calendarViews_, nullptr, table ? table->transform() : transform(), false);
    if (table) table->Reposition();
}

void ShopUI::RefreshFast() {
    auto* fast = ShopOffersManager::Fast();
    Records records;
    if (fast) {
        for (const auto& r : fast->Offers()) {
            // Same filter as for the calendar: a bought fast offer loses its view.
            if (r && !r->done && r->IsValid()) records.push_back(r);
        }
    }
    Gui::Table* table = fastOffersTable.Get();
    Fill(fast ? &records : nullptr, fastViews_, nullptr, table ? table->transform() : transform(), false);
    if (table) table->Reposition();
}

void ShopUI::RefreshDaily() {
    auto* daily = ShopOffersManager::Daily();
    Gui::Grid* grid = dailyOffersGrid.Get();
    // Locked daily offers hide the container but leave its views in place for a later refresh.
    if (!daily || !daily->IsUnlocked()) {
        if (Engine::GameObject* section = dailyOffersContainer.Get()) section->SetActive(false);
        return;
    }
    const Records records = daily->All();
    Fill(&records, dailyViews_, dailyOffersContainer.Get(), grid ? grid->transform() : transform(), true);
    if (grid) grid->Reposition();
}

void ShopUI::RefreshResources() {
    auto* resources = ShopOffersManager::Resources();
    // Without the controller all three pointers are null, and Fill then hides each container.
    const Records* chests = resources ? &resources->Chests() : nullptr;
    const Records* gems = resources ? &resources->Gems() : nullptr;
    const Records* coins = resources ? &resources->Coins() : nullptr;
    // Bundles what differs between chests, gems and coins so that they go through the same steps.
    struct Section {
        const Records* records;
        std::vector<Engine::Ref<ShopSmallOfferView>>* views;
        Engine::GameObject* container;
        Gui::Grid* grid;
    };
    for (const Section& s : {Section{chests, &chestsViews_, chestsOffersContainer.Get(), chestsOffersGrid.Get()},
                             Section{gems, &gemsViews_, gemsOffersContainer.Get(), gemsOffersGrid.Get()},
                             Section{coins, &coinsViews_, coinsOffersContainer.Get(), coinsOffersGrid.Get()}}) {
        Fill(s.records, *s.views, s.container, s.grid ? s.grid->transform() : transform(), true);
        if (s.grid) s.grid->Reposition();
    }
}

void ShopUI::RunLayout(bool toTop) {
    // One layout runs at a time; a new request restarts the frame count. A waiting target_
    // survives the restart because ScrollToTarget is what clears it.
    if (layout_) StopCoroutine(layout_);
    layout_ = StartCoroutine(Layout(toTop));
}

// Works in frame steps: the content table is placed, the scroll view optionally goes to the top,
// and the target comes last. ScrollToTarget measures positions, so running it earlier would use
// places that the first two steps still change.
Engine::Routine ShopUI::Layout(bool toTop) {
    co_await Engine::NextFrame{};
    if (Gui::Table* table = contentTable.Get()) table->Reposition();
    co_await Engine::NextFrame{};
    if (toTop) {
        if (Gui::ScrollView* view = scroll.Get()) view->ResetPosition();
    }
    co_await Engine::NextFrame{};
    ScrollToTarget();
}

void ShopUI::ScrollToTarget() {
    if (target_ == ScrollTarget::None) return;
    Engine::GameObject* section = target_ == ScrollTarget::Gems ? gemsOffersContainer.Get() : coinsOffersContainer.Get();
    scrolledTo_ = target_ == ScrollTarget::Gems ? "gems" : "coins";
    if (Gui::ScrollView* view = scroll.Get(); view && section) {
        Engine::Transform* top = scrollTopPoint.Get();
        const glm::vec3 from = top ? top->position() : view->transform()->position();
        // Moves by the height difference: a top point at y 100 and a section at y -300 give 400.
        view->MoveRelative(glm::vec3(0.0f, from.y - section->transform()->position().y, 0.0f));
    }
    // Cleared even if the section or scroll view is missing, so the request doesn't fire on a
    // later layout.
    target_ = ScrollTarget::None;
}

void ShopUI::ShowAt(ScrollTarget target) {
    // Only from a lobby slide: a window in front of the slides keeps them where they are.
    if (!dynamic_cast<UI::WindowSlide*>(UI::WindowsManager::TopWindow())) return;
    auto* lobby = Lobby::LobbyController::Instance();
    if (!IsShopActive()) {
        // Stored before the slide is shown, because enabling the screen starts the layout that
        // ends in ScrollToTarget.
        target_ = target;
        if (lobby) lobby->ShowShopSlide();
        return;
    }
    if (lobby) lobby->ShowShopSlide();
    target_ = target;
    // An active screen may get no OnEnable and thus no layout, so it scrolls right away.
    ScrollToTarget();
}

void ShopUI::ShowGemsOffers() {
    if (ShopUI* shop = Instance()) {
        shop->ShowAt(ScrollTarget::Gems);
        return;
    }
    // Set before the slide is requested, so that the value is in place if the screen wakes during
    // that call.
    S().pendingTarget = static_cast<int32_t>(ScrollTarget::Gems);
    if (auto* lobby = Lobby::LobbyController::Instance()) lobby->ShowShopSlide();
}

void ShopUI::ShowCoinsOffers() {
    if (ShopUI* shop = Instance()) {
        shop->ShowAt(ScrollTarget::Coins);
        return;
    }
    // Awake picks this up in the same way as the gems request.
    S().pendingTarget = static_cast<int32_t>(ScrollTarget::Coins);
    if (auto* lobby = Lobby::LobbyController::Instance()) lobby->ShowShopSlide();
}

// Builds a one-line text of the views now held, such as "gems [a free -25%]; coins [b free
// bought]". Sections without an offer are left out. Badge and timer texts are read from the
// labels, and just while their objects are active, so the text reflects what the views display.
std::string ShopUI::Describe() const {
    std::string text;
    auto section = [&text](const char* name, const auto& views) {
        std::string line;
        for (const auto& v : views) {
            const auto* view = v.Get();
            const auto offer = view ? view->Offer() : nullptr;
            if (!offer) continue;
            std::string extra;
            if (const auto* d = view->discountObj.Get(); d && d->activeSelf() && view->discountLabel) extra += " " + view->discountLabel->text();
            if (const auto* v = view->valueObj.Get(); v && v->activeSelf() && view->valueLabel) extra += " " + view->valueLabel->text();
            if (const auto* t = view->offerTimer.Get(); t && t->gameObject()->activeSelf() && t->timeLabel) {
                extra += " left " + t->timeLabel->text();
            }
            line += " [" + offer->Id() + " " + PriceText(*offer) + extra + (view->Record()->done ? " bought" : "") + "]";
        }
        if (!line.empty()) text += std::string(text.empty() ? "" : "; ") + name + line;
    };
    section("calendar", calendarViews_);
    section("fast", fastViews_);
    section("daily", dailyViews_);
    section("chests", chestsViews_);
    section("gems", gemsViews_);
    section("coins", coinsViews_);
    return text;
}

void ShopUI::Register(Engine::ComponentRegistry& registry) {
    // smallOfferViewTemplate is bound with Field, unlike the references around it; Fill passes it
    // to AddChild for each new small view.
    registry.Register<ShopUI>("ShopUI")
        .Reference("shopSlideContent", &ShopUI::shopSlideContent)
        .Reference("scrollPanel", &ShopUI::scrollPanel)
        .Reference("scroll", &ShopUI::scroll)
        .Reference("scrollTopPoint", &ShopUI::scrollTopPoint)
        .Reference("contentTable", &ShopUI::contentTable)
        .Field("smallOfferViewTemplate", &ShopUI::smallOfferViewTemplate)
        .Reference("calendaryOffersTable", &ShopUI::calendaryOffersTable)
        .Reference("fastOffersTable", &ShopUI::fastOffersTable)
        .Reference("dailyOffersContainer", &ShopUI::dailyOffersContainer)
        .Reference("dailyOffersGrid", &ShopUI::dailyOffersGrid)
        .Reference("chestsOffersContainer", &ShopUI::chestsOffersContainer)
        .Reference("chestsOffersGrid", &ShopUI::chestsOffersGrid)
        .Reference("gemsOffersContainer", &ShopUI::gemsOffersContainer)
        .Reference("gemsOffersGrid", &ShopUI::gemsOffersGrid)
        .Reference("coinsOffersContainer", &ShopUI::coinsOffersContainer)
        .Reference("coinsOffersGrid", &ShopUI::coinsOffersGrid);
}

}  // namespace Quillory
