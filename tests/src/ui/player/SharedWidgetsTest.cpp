/*
 * Exercises shared interface pieces one test at a time: price buttons, count badges, new-cat
 * markers, the confirmation window, views made once, offer banners and owner-only destroy calls.
 * The fixture tests build objects in a test world, wire the component fields by hand, then drive
 * the component through taps, static calls or frame steps and read back labels, active flags and
 * log lines. Where fields must be in place before a component wakes, its object stays inactive
 * until they are set. Badges and static views are reached by tag or type rather than by pointer,
 * so the order of setup and calls within a test matters.
 */
#include <gtest/gtest.h>

#include "ProgressScreensFixture.h"
#include "platform/localisation/Localization.h"
#include "platform/realtime/RealtimeArgs.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/items/CatItem.h"
#include "support/TempDir.h"
#include "ui/markers/CatNewMarkers.h"
#include "ui/markers/MarkerVisualNotification.h"
#include "ui/markers/MarkersController.h"
#include "ui/markers/UINotifier.h"
#include "ui/widgets/OnClickDestroy.h"
#include "ui/windows/BaseStaticView.h"
#include "ui/windows/ConfirmationWindow.h"
#include "ui/windows/OfferBannerFactory.h"
#include "ui/windows/SpendCurrencyButton.h"

using namespace Quillory;
using namespace Quillory::UI;
using Quillory::Markers::CatNewMarkers;
using Quillory::Markers::UINotifier;
using Quillory::Markers::UINotifierTag;

namespace {

// GoogleTest builds a new fixture for each TEST_F, so both counters start at zero in every test.
// Within one test they add up over all buttons made here, because the handlers capture the
// fixture.
class SharedWidgets : public ProgressScreensFixture {
  protected:
    // The object is switched off while its fields are filled and on again at the end, so whatever
    // the component does on activation finds its button, labels and state objects already set.
    SpendCurrencyButton* MakePriceButton() {
        auto* go = tw.world().CreateGameObject("price");
        go->SetActive(false);
        auto* b = go->AddComponent<SpendCurrencyButton>();
        b->button = go->AddComponent<Gui::Button>();
        auto* label = tw.world().CreateGameObject("priceLabel")->AddComponent<Gui::Label>();
        // Set before activation so that this is the colour the button can put back: the label is
        // expected white while the price is out of reach and kOwnColour again once it can be paid.
        label->SetColor(kOwnColour);
        b->priceLabel = label;
        b->discountLabel = tw.world().CreateGameObject("old")->AddComponent<Gui::Label>();
        b->notAvailableObj = tw.world().CreateGameObject("notAvailable");
        b->freeObj = tw.world().CreateGameObject("free");
        go->SetActive(true);
        b->AddClickedHandler([this] { ++paid; }).Detach();
        b->AddNotEnoughHandler([this] { ++notEnough; }).Detach();
        return b;
    }
    static constexpr Gui::Color kOwnColour{1.0f, 0.8f, 0.0f, 1.0f};
    int paid = 0;
    int notEnough = 0;
};

// Completed further down, where the unnamed namespace is reopened; within one translation unit
// that is the same namespace, so both declarations name one type.
struct TestView;
// The path has no extension. The static view test writes the matching file under its data root
// with ".json" added.
struct TestData : IStaticViewData {
    std::string TemplatePath() const override { return "UI/PlayerLevelUpRewardView"; }
};

}  // namespace

// A plain TEST, since PaidPriceText is static and needs no world. A store text wins over the
// amount, which is used with "$" only when that text is empty. The old price is the price divided
// by (1 - discount / 100), rounded up and written without a currency sign: 8 at 20 percent gives 8
// / 0.8 = 10.
TEST(PriceText, StoreTextsDiscountsAndCurrencies) {
    const struct {
        int32_t id, amount;
        const char* store;
        float discount;
        const char* text;
        const char* old;  // null: no old price
    } cases[] = {
        {8001, 0, "1,99", 20.0f, "1.99", "3"},            // ceil(1.99 / 0.8 = 2.4875)
        {8001, 0, "$4.99", 50.0f, "$4.99", "10"},         // 9.98
        {8001, 0, "€ 12,49", 0.0f, "€ 12.49", nullptr},   // no discount
        {8001, 0, "1,99", 100.0f, "1.99", nullptr},       // would divide by zero
        {8001, 0, "1,99", 150.0f, "1.99", nullptr},       // would be negative
        {8001, 0, "1,99", -20.0f, "1.99", nullptr},       // would be cheaper
        {8001, 0, "1.299,00 ₽", 20.0f, "1.299.00 ₽", nullptr},  // unreadable: the text alone
        {8001, 0, "free?", 20.0f, "free?", nullptr},
        {8001, 5, "", 0.0f, "5$", nullptr},
        {8001, 8, "", 20.0f, "8$", "10"},
        {2001, 50, "ignored", 20.0f, "50", nullptr},      // currencies never show an old price
        {1001, 0, "", 0.0f, "0", nullptr},
    };
    for (const auto& c : cases) {
        const auto t = SpendCurrencyButton::PaidPriceText(c.id, c.amount, c.store, c.discount);
        EXPECT_EQ(t.text, c.text) << c.store << " " << c.discount;
        // A null must become an empty optional before the comparison, because building a
        // std::string from a null pointer is undefined behaviour.
        EXPECT_EQ(t.oldPrice, c.old ? std::optional<std::string>(c.old) : std::nullopt) << c.store << " " << c.discount;
    }
}

TEST_F(SharedWidgets, PriceButtonFollowsAffordability) {
    bool gemOffers = false;
    SpendCurrencyButton::Shop().openGemOffers = [&] { gemOffers = true; };
    // 40 gems against a price of 50 leaves the player 10 short, so the tap must count as not
    // enough and open the gem offers while paid stays at 0.
    Currency().SetCurrency(kGems, 40);
    auto* b = MakePriceButton();
    b->SetPrice(Ref(kGems, 50), 0.0f);
    EXPECT_EQ(b->priceLabel->text(), "50");
    EXPECT_EQ(b->priceLabel->color(), Gui::Color::White());
    b->Tap();
    EXPECT_EQ(notEnough, 1);
    EXPECT_TRUE(gemOffers);
    // Brings the balance to exactly 50, which must already be enough. SetPrice is not called
    // again, so the colour can only change if the button follows the balance by itself.
    ASSERT_TRUE(Inv().Obtain(Ref(kGems, 10), nullptr, ItemObtainSource::OpenChest));
    EXPECT_EQ(b->priceLabel->color(), kOwnColour);
    EXPECT_TRUE(b->CanBuy());
    b->Tap();
    EXPECT_EQ(paid, 1);

    b->SetPrice(Ref(kCat), 0.0f);  // not a currency: the price stays
    EXPECT_EQ(b->priceLabel->text(), "50");
    // The player can still afford the price here, so the unchanged counter after the tap comes
    // from availability alone.
    b->SetAvailable(false);
    EXPECT_TRUE(b->notAvailableObj->activeSelf());
    b->Tap();
    EXPECT_EQ(paid, 1);
    b->SetAvailable(true);

    // The translation is put in place before SetPrice, so that the label has a known text to show
    // for a free price.
    Localisation::Localization::Set("English", "key_0209", "FREE");
    b->SetPrice(ItemParams::Create(-1), 0.0f);
    EXPECT_TRUE(b->IsFree());
    EXPECT_EQ(b->priceLabel->text(), "FREE");
    EXPECT_TRUE(b->freeObj->activeSelf());
    b->Tap();
    b->Tap();
    // One paid tap from before plus two free ones; a free button accepts repeated taps.
    EXPECT_EQ(paid, 3);

    b->SetPrice(Ref(8001, 3), "1,99", 100.0f);  // a full discount shows no old price
    EXPECT_EQ(b->priceLabel->text(), "1.99");
    EXPECT_FALSE(b->discountLabel->gameObject()->activeSelf());
    // The store text is shown rather than the amount 3 from the item. The old price is also "3",
    // but it comes from 1.99 / 0.8 = 2.4875 rounded up.
    b->SetPrice(Ref(8001, 3), "1,99", 20.0f);
    EXPECT_TRUE(b->discountLabel->gameObject()->activeSelf());
    EXPECT_EQ(b->discountLabel->text(), "3");
}

// Two badges share a tag and must both follow a single SetCount, while the badge with another tag
// stays hidden.
TEST_F(SharedWidgets, NotifierCountsWithTheirCap) {
    // Unlike the price button, the object is active when the component is added, so tag and label
    // are not yet set at that moment and the badge can't rely on them there.
    auto make = [&](UINotifierTag tag) {
        auto* go = tw.world().CreateGameObject("badge");
        auto* n = go->AddComponent<UINotifier>();
        n->notifTag = tag;
        n->countLabel = tw.world().CreateGameObject("count")->AddComponent<Gui::Label>();
        return n;
    };
    auto* a = make(UINotifierTag::friendInvites);
    auto* b = make(UINotifierTag::friendInvites);
    auto* quests = make(UINotifierTag::NewQuests);
    EXPECT_FALSE(a->gameObject()->activeSelf());  // hidden when created
    // The order of rows matters. From 100 on a plus is added but the number is not clamped, so 150
    // reads "150+". Zero and negative counts only hide the badge, and its label keeps the text of
    // the row before.
    const struct {
        int32_t count;
        bool shown;
        const char* text;
    } cases[] = {{5, true, "5"}, {99, true, "99"}, {100, true, "100+"}, {150, true, "150+"}, {0, false, "150+"},
                 {-3, false, "150+"}};
    for (const auto& c : cases) {
        UINotifier::SetCount(c.count, UINotifierTag::friendInvites);
        for (auto* n : {a, b}) {
            EXPECT_EQ(n->gameObject()->activeSelf(), c.shown) << c.count;
            EXPECT_EQ(n->countLabel->text(), c.text) << c.count;
        }
    }
    EXPECT_FALSE(quests->gameObject()->activeSelf());
    tw.world().DestroyImmediate(b->gameObject());
    UINotifier::SetCount(3, UINotifierTag::friendInvites);  // a destroyed badge is not reached
    EXPECT_EQ(a->countLabel->text(), "3");
}

// Follows markers from the first sighting of a cat to their removal, with an event for each real
// change and a badge that counts what is left.
TEST_F(SharedWidgets, NewCatMarkersAndTheirBadge) {
    CatNewMarkers::Init();
    std::vector<int32_t> changed;
    CatNewMarkers::Changed().Add([&](int32_t id) { changed.push_back(id); }).Detach();
    auto* go = tw.world().CreateGameObject("badge");
    go->SetActive(false);
    // The badge is wired while inactive and switched on before the first marker appears, so it is
    // listening when the changes come.
    auto* badge = go->AddComponent<Markers::MarkerVisualNotification>();
    badge->tag = "cat.new";
    badge->container = tw.world().CreateGameObject("dot");
    badge->countLabel = tw.world().CreateGameObject("n")->AddComponent<Gui::Label>();
    go->SetActive(true);

    constexpr int32_t kArcher = 9002;
    CatNewMarkers::OnItemVisible(Ref(kCat));
    CatNewMarkers::OnItemVisible(Ref(kCat));  // seen again: still one marker
    CatNewMarkers::OnItemVisible(Ref(kArcher));
    CatNewMarkers::OnItemVisible(Ref(kGems));  // not a cat
    EXPECT_EQ(changed, (std::vector<int32_t>{kCat, kArcher}));
    EXPECT_EQ(CatNewMarkers::NewCatsCount(), 2);
    EXPECT_TRUE(CatNewMarkers::HasNewMarker(kCat));
    EXPECT_FALSE(CatNewMarkers::HasNewMarker(41002));
    EXPECT_EQ(badge->countLabel->text(), "2");
    EXPECT_TRUE(badge->container->activeSelf());
    CatNewMarkers::ClearNewMarker(kCat);
    CatNewMarkers::ClearNewMarker(kCat);  // no marker: no event
    // Two markers added and one removed make three events; the repeated sighting, the gems and the
    // second clear add none.
    EXPECT_EQ(changed.size(), 3u);
    EXPECT_EQ(badge->countLabel->text(), "1");
    go->SetActive(false);
    go->SetActive(true);  // shown as nothing until the next change
    // The archer's marker still exists, so this 0 is the badge's own state after being switched
    // on, not the number of markers.
    EXPECT_EQ(badge->countLabel->text(), "0");
    EXPECT_FALSE(badge->container->activeSelf());
}

TEST_F(SharedWidgets, UpgradableCatsNeedTheirCardsBelowTheTopLevel) {
    ASSERT_TRUE(Inv().Obtain(Ref(kCat), nullptr, ItemObtainSource::OpenChest));
    auto cat = Inv().GetById<CatItem>(kCat);
    // Read from the cat instead of written as a number, so the test holds for whatever the balance
    // data asks. One card less than this must not be enough, and the single card added later
    // closes the gap.
    const int32_t price = cat->CardsToUpgrade();
    ASSERT_TRUE(Inv().Obtain(Ref(kCards, price - 1, kCat), nullptr, ItemObtainSource::OpenChest));
    EXPECT_TRUE(CatNewMarkers::UpgradableCats(false).empty());
    ASSERT_TRUE(Inv().Obtain(Ref(kCards, 1, kCat), nullptr, ItemObtainSource::OpenChest));
    ASSERT_EQ(CatNewMarkers::UpgradableCats(false).size(), 1u);  // exactly the price
    // The cat keeps enough cards from here on, so the answer of CanUpgradeAnyCat turns on the
    // coins alone.
    Currency().SetCurrency(kCoins, 0);
    EXPECT_FALSE(CatNewMarkers::CanUpgradeAnyCat(false));
    Currency().SetCurrency(kCoins, 100000);
    EXPECT_TRUE(CatNewMarkers::CanUpgradeAnyCat(false));
    // Lowering the limit to the cat's present level leaves cards and coins untouched, so only the
    // level can empty the list.
    balance.leveling->maxLevel = cat->Level();  // at the top level, whatever its cards
    EXPECT_TRUE(CatNewMarkers::UpgradableCats(false).empty());
}

TEST_F(SharedWidgets, ConfirmationWindowButtons) {
    auto* go = tw.world().CreateGameObject("confirm");
    go->SetActive(false);
    auto* w = go->AddComponent<ConfirmationWindow>();
    w->buttonConfirm = tw.world().CreateGameObject("ok")->AddComponent<Gui::Button>();
    w->buttonCancel = tw.world().CreateGameObject("cancel")->AddComponent<Gui::Button>();
    w->textLabel = tw.world().CreateGameObject("text")->AddComponent<Gui::Label>();
    go->SetActive(true);
    EXPECT_FALSE(go->activeSelf());  // hides itself when created
    int confirmed = 0;
    // An empty confirm text hides the confirm button, and the last argument decides whether cancel
    // is shown.
    w->Show("h", "t", "", [&] { ++confirmed; }, true);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(w->buttonConfirm->gameObject()->activeSelf());
    EXPECT_TRUE(w->buttonCancel->gameObject()->activeSelf());
    w->Show("h", "t", "OK", [&] { ++confirmed; }, false);
    EXPECT_FALSE(w->buttonCancel->gameObject()->activeSelf());
    // With cancel hidden, the confirm button is expected in the middle, at x = 0.
    EXPECT_EQ(w->buttonConfirm->transform()->localPosition(), glm::vec3(0.0f, -270.0f, 0.0f));
    w->buttonConfirm->Click();
    // Both Show calls passed a callback that raises this counter. A result of 1 means the second
    // call replaced the first callback instead of adding to it.
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(go->activeSelf());
}

namespace {
// Minimal view that records how it is used. It is created by its registered name from a JSON
// template, and hiding only deactivates the object, so the instance stays available.
struct TestView : Engine::Behaviour, IStaticView<TestData> {
    int shows = 0;
    void ShowInternal(const TestData&) override { ++shows; }
    void HideInternal() override { gameObject()->SetActive(false); }
    void SetViewName(const std::string& n) { viewName = n; }
    std::string viewName;
};
}  // namespace

TEST_F(SharedWidgets, StaticViewIsMadeOnceAndOfferViewsFallBackToCommon) {
    // The name must equal the "type" in the JSON below, and it has to be registered before a
    // template using it is loaded.
    tw.world().Registry().Register<TestView>("TestView");
    using View = BaseStaticView<TestView, TestData>;
    View::Hide();  // nothing to hide
    Testing::TempDir dir("offers");
    tw.world().resources().SetDataRoot(dir.path());
    const std::string view = R"({"name":"V","components":[{"type":"TestView"}]})";
    dir.Write("UI/PlayerLevelUpRewardView.json", view);
    dir.Write("Offers/Banners/OfferBanner_Common.json", view);
    dir.Write("Offers/Banners/OfferBanner_Summer.json", view);
    dir.Write("Offers/secret.json", view);
    View::Show();
    View::Show();
    ASSERT_NE(View::Instance(), nullptr);
    // Two shows counted on one instance: the second Show reused the view instead of building a new
    // one.
    EXPECT_EQ(View::Instance()->shows, 2);
    EXPECT_TRUE(View::IsShown());
    View::Hide();
    EXPECT_FALSE(View::IsShown());

    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"Summer", "Offers/Banners/OfferBanner_Summer"},
        {"Winter", "Offers/Banners/OfferBanner_Common"},       // no template
        {"../../secret", "Offers/Banners/OfferBanner_Common"}, // leaves the folder
        {"x/../../../secret", "Offers/Banners/OfferBanner_Common"},
        {"/etc/passwd", "Offers/Banners/OfferBanner_Common"},
        {"", "Offers/Banners/OfferBanner_Common"},
    };
    // A name with path parts, or an empty one, ends at the common banner just as an unknown name
    // does. The log line checked after the loop shows that a name was turned down for its form.
    for (const auto& c : cases) {
        EXPECT_EQ(OfferBannerFactory::TemplatePath(c.name, OfferBannerFactory::kBannerPrefix), c.path) << c.name;
    }
    EXPECT_TRUE(tw.HasLineContaining("not a plain name"));
    auto* banner = OfferBannerFactory::CreateBanner<TestView>(nullptr, "Winter");
    ASSERT_NE(banner, nullptr);
    // The view is told the requested name even though the common template was used to build it.
    EXPECT_EQ(banner->viewName, "Winter");
    EXPECT_EQ(OfferBannerFactory::CreateLobbySlotView<TestView>(nullptr, "Summer"), nullptr);  // no default there
    EXPECT_TRUE(tw.HasLineContaining("no default template at Offers/LobbySlotsViews/OfferLobbySlotView_Common"));
}

// The return value says whether the event code was recognised, not whether the object was
// destroyed: a refused call still returns true.
TEST_F(SharedWidgets, DestroyCallsAreObeyedOnlyFromTheOwner) {
    auto* go = tw.world().CreateGameObject("crate");
    auto* view = go->AddComponent<Realtime::RealtimeView>();
    view->SetOwnerActor(5);
    auto* d = go->AddComponent<OnClickDestroy>();
    // Reads as null once the object is gone. The raw pointers go, view and d must not be used
    // after the destroying step.
    Engine::Ref<Engine::GameObject> ref(go);
    auto call = [](int32_t sender) { return Realtime::RealtimeArgs({}, Realtime::MessageInfo{sender, 0, 0.0, 0}); };
    EXPECT_FALSE(d->OnEventFired(1, call(5)));  // not the destroy code
    EXPECT_TRUE(d->OnEventFired(0, call(7)));   // another player: refused
    EXPECT_TRUE(d->OnEventFired(0, call(-1)));  // nobody: refused
    // A frame passes before the check, so a destroy that was wrongly accepted and put off to the
    // frame's end would show up.
    tw.Step();
    ASSERT_NE(ref.Get(), nullptr);
    EXPECT_TRUE(tw.HasLineContaining("destroy call from actor 7 refused"));
    EXPECT_TRUE(d->OnEventFired(0, call(5)));
    tw.Step();
    EXPECT_EQ(ref.Get(), nullptr);
}
