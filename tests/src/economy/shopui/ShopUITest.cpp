/*
 * Checks what the shop shows for offer records: the time left, which records are kept and in what
 * order, and the badges and bought state of a small offer view. Record() builds records in memory,
 * while SmallView() creates real views from the shipped templates. A test passes a record to
 * Show() and then reads back the labels and active flags of the view.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../progress/InventoryFixture.h"
#include "bootstrap/Bootstrap.h"
#include "economy/shopui/ShopSmallOfferView.h"
#include "economy/shopui/ShopUI.h"
#include "platform/engine/Resources.h"
#include "progress/items/OfferProduct.h"
#include "ui/windows/WindowTemplates.h"

using namespace Quillory;

namespace {

// The shipped offer view templates on a world with the game's component types and an inventory.
class ShopScreen : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        // Both steps have to come before any SmallView() call: the templates are loaded from the
        // data root, and their components need registered types.
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        Bootstrap::RegisterAllComponents(tw.world().Registry());
    }
    // The records all hold the same ten gems and differ only in id, badge numbers, priority and
    // the done flag, so a difference in the result comes from one of these.
    static std::shared_ptr<ShopOfferRecord> Record(const std::string& id, float discount, float value, int32_t priority,
                                                   bool done = false) {
        OfferDefinition definition;
        definition.discount = discount;
        definition.value = value;
        definition.priority = priority;
        ShopOffer::Products products{std::make_shared<ItemProduct>("gems_10", ProductType::Item, ItemParams::Create(2001, 10))};
        auto offer = std::make_shared<ShopOffer>(OfferType::Resource, id, definition, products, ItemParams::Create(1001, 50),
                                                 "", OfferLifetime::ConstantOffer);
        auto record = std::make_shared<ShopOfferRecord>(offer);
        record->done = done;
        return record;
    }
    ShopSmallOfferView* SmallView() {
        Engine::GameObject* go = UI::WindowTemplates::AddChild(nullptr, "Offers/ShopSmallOfferView", "test");
        // A template that cannot be created gives null, which the caller's ASSERT_NE reports
        // instead of a crash here.
        if (!go) return nullptr;
        go->SetActive(true);
        return go->GetComponent<ShopSmallOfferView>();
    }
};

}  // namespace

TEST(ShopTimeLeft, NegativeSpansShowADash) {
    EXPECT_EQ(ShopUI::FormatTimeLeft(Engine::TimeSpan::FromSeconds(int64_t{-1})), "-");
    // Zero is still a time to show, so only spans below it give the dash.
    EXPECT_NE(ShopUI::FormatTimeLeft(Engine::TimeSpan::FromSeconds(int64_t{0})), "-");
    EXPECT_NE(ShopUI::FormatTimeLeft(Engine::TimeSpan::FromSeconds(int64_t{3600})), "-");
}

TEST_F(ShopScreen, SectionsKeepValidAndBoughtRecordsByPriorityInTheirOrder) {
    auto invalid = std::make_shared<ShopOfferRecord>();
    const ShopUI::Records records{Record("a", 0, 0, 1), Record("b", 0, 0, 5), invalid, Record("c", 0, 0, 1, true),
                                  Record("d", 0, 0, 5)};
    std::vector<std::string> ids;
    for (const auto& r : ShopUI::Kept(records)) ids.push_back(r->offer->Id());
    // The priority 5 records "b" and "d" come before "a" and "c" with priority 1. Equal priorities
    // keep their input order, so the sort has to be stable, and "c" stays although it is bought.
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "d", "a", "c"}));
}

TEST_F(ShopScreen, BadgesShowTheDiscountOrElseTheValue) {
    // A discount hides the value badge even when both are set: 25 and 2 show only "-25%". The
    // value is written without needless decimals, so 2 reads "2x" while 1.5 reads "1.5x".
    const struct {
        float discount, value;
        bool discountShown, valueShown;
        const char* text;
    } cases[] = {
        {25, 2, true, false, "-25%"},
        {0, 2, false, true, "2x"},
        {0, 1.5f, false, true, "1.5x"},
        {0, 0, false, false, ""},
    };
    for (const auto& c : cases) {
        // Each case gets a new view, so no flag or text is carried over from the case before.
        ShopSmallOfferView* view = SmallView();
        ASSERT_NE(view, nullptr);
        view->Show(Record("gems", c.discount, c.value, 0));
        EXPECT_EQ(view->discountObj->activeSelf(), c.discountShown) << c.text;
        EXPECT_EQ(view->valueObj->activeSelf(), c.valueShown) << c.text;
        // The text is compared only for a visible badge, which leaves open what a hidden label
        // holds.
        if (c.discountShown) {
            EXPECT_EQ(view->discountLabel->text(), c.text);
        }
        if (c.valueShown) {
            EXPECT_EQ(view->valueLabel->text(), c.text);
        }
        EXPECT_EQ(view->countLabel->text(), "10");  // more than one gem
        EXPECT_FALSE(view->offerTimer->gameObject()->activeSelf());  // not a timed record
    }
}

TEST_F(ShopScreen, ABoughtRecordShowsItsObtainedState) {
    ShopSmallOfferView* view = SmallView();
    ASSERT_NE(view, nullptr);
    view->Show(Record("gems", 0, 0, 0, true));
    EXPECT_TRUE(view->buyButton->IsObtained());
    // Index 0 relies on the shipped template listing at least one object here.
    EXPECT_TRUE(view->objectsToShowOnObtained[0]->activeSelf());
}
