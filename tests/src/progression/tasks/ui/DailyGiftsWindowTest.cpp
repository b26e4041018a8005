/*
 * Drives the daily gifts panel through its gift states, its taps and its countdown. The fixture
 * puts a gifts controller with seven gifts into the shared slot and gives it a server clock that
 * reads the member now. Tests therefore move two kinds of time: now for the server, and world
 * steps for the game clock. Gifts are taken either straight through the controller or by a tap on
 * a view, and the views are then read back for state, labels and colliders.
 */
#include "../TasksFixture.h"

#include <memory>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "platform/ui/Label.h"
#include "platform/ui/ToolkitComponents.h"
#include "progress/inventory/InventoryManager.h"
#include "progression/tasks/DailyGiftsController.h"
#include "progression/tasks/ui/DailyGiftsWindow.h"
#include "progression/tasks/ui/TasksUiModule.h"
#include "ui/items/ItemView.h"
#include "ui/items/UiItemsModule.h"

using namespace Quillory;
using Engine::Json;

namespace {

using S = DailyGiftState;
constexpr int64_t kJune10 = 1'718'000'000;  // 2024-06-10 06:13 UTC

// The panel over the shipped gift view template, a seven-gift set and a fake server clock.
class DailyGiftsWindowTest : public TasksFixture {
protected:
    // Component types are registered before any object is made, and the clock link is set before
    // the controller exists, so that both are in place when first used.
    void SetUp() override {
        TasksFixture::SetUp();
        Gui::RegisterToolkitComponents(tw.world().Registry());
        UiItemsModule::RegisterTypes(tw.world().Registry());
        TasksUiModule::RegisterTypes(tw.world().Registry());
        // The lambda reads the member on each call, so a test moves server time just by adding to
        // now.
        DailyGiftsController::GetLinks().serverNow = [this] { return now; };
        DailyGiftsController::S().current = std::make_unique<DailyGiftsController>();
        // One set of seven gifts with 60 seconds between them, and no bonus gifts. The second gift
        // holds three items on purpose, to test a view that has room for two.
        Gifts().Init(Json::parse(R"({"to": 60, "rs": [[
            {"g": ["1001:10"]}, {"g": ["1001:20", "7001:2", "2001:1"]}, {"g": ["1001:30"]}, {"g": ["1001:40"]},
            {"g": ["1001:50"]}, {"g": ["1001:60"]}, {"g": ["1001:70"]}]]})").get<DailyGiftsConfig>(),
                     Json::parse(R"({"rs": []})").get<BonusGiftsConfig>());
        auto* go = tw.world().CreateGameObject("DailyGifts");
        // The object stays inactive while its fields are filled in, so the window first wakes with
        // its holder, layout and timer already wired.
        go->SetActive(false);
        window = go->AddComponent<DailyGiftsWindow>();
        window->_holder = Object("Content");
        window->_widgetLayout = Object("Gifts");
        window->_timerContainer = Object("Timer");
        window->_timer = Object("TimerLabel")->AddComponent<Gui::Label>();
        go->SetActive(true);
        tw.Step(1);
    }
    // The controller sits in a shared slot, so it is dropped here rather than left for the next
    // test.
    void TearDown() override { DailyGiftsController::S().current.reset(); }
    Engine::GameObject* Object(const char* name) { return tw.world().CreateGameObject(name); }
    DailyGiftsController& Gifts() { return *DailyGiftsController::Current(); }
    // Collects the views' states in gift order; a missing view shows up as None instead of
    // crashing the test.
    std::vector<DailyGiftState> Shown() {
        std::vector<DailyGiftState> out;
        for (const auto& v : window->Views()) out.push_back(v ? v->State() : S::None);
        return out;
    }
    int32_t Count(int32_t id) { return InventoryManager::Instance().GetCount(*ItemParams::Create(id)); }

    int64_t now = kJune10;
    DailyGiftsWindow* window = nullptr;
};

}  // namespace

TEST_F(DailyGiftsWindowTest, AfterThreeGiftsTheViewsShowTakenThenTheNextThenLocked) {
    EXPECT_FALSE(window->IsOpen());
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(Gifts().GiveDailyGift(i)) << i;
        // Each gift taken starts a wait of 60 seconds, so the clock has to move that far before
        // the next one can be given. After gifts 0, 1 and 2 it stands at 180 seconds, which leaves
        // gift 3 open.
        now += 60;
        tw.Step(70);
    }
    window->Show();
    EXPECT_TRUE(window->IsOpen());
    ASSERT_EQ(window->Views().size(), 7u);
    EXPECT_EQ(Shown(), (std::vector<S>{S::Taken, S::Taken, S::Taken, S::Available, S::NotAvailable, S::NotAvailable,
                                       S::NotAvailable}));
    // The header numbers gifts from one; a three-item gift shows its first two.
    const DailyGiftsItemView& second = *window->Views()[1];
    ASSERT_TRUE(second._headerLabel);
    ASSERT_TRUE(second._generalGiftItemView);
    ASSERT_TRUE(second._additionalGiftItemView);
    ASSERT_TRUE(second._additionalGiftItemView->Reference());
    EXPECT_EQ(second._headerLabel->text(), Localisation::Localization::Format(DailyGiftsItemView::kHeaderKey, 2));
    EXPECT_TRUE(second._generalGiftItemView->gameObject()->activeSelf());
    EXPECT_TRUE(second._additionalGiftItemView->gameObject()->activeSelf());
    // The gift is 1001:20, 7001:2, 2001:1. The general view takes the first item and the
    // additional view the second, so 7001 is expected and 2001 isn't shown.
    EXPECT_EQ(second._additionalGiftItemView->Reference()->Id(), 7001);
    // Only the available gift takes taps.
    EXPECT_TRUE(window->Views()[3]->_boxCollider->activeSelf());
    EXPECT_FALSE(window->Views()[2]->_boxCollider->activeSelf());
    EXPECT_FALSE(window->Views()[4]->_boxCollider->activeSelf());
}

TEST_F(DailyGiftsWindowTest, ATapTakesTheAvailableGiftAndTheCountdownTurnsTheNextAvailable) {
    window->Show();
    EXPECT_FALSE(window->_timerContainer->activeSelf());  // gift 0 is open at once
    // Calls the view's click handler directly, and the ten coins of gift 0 arrive without a step
    // in between.
    window->Views()[0]->U_Click();
    EXPECT_EQ(Count(1001), 10);
    EXPECT_EQ(Shown()[0], S::Taken);
    EXPECT_EQ(Shown()[1], S::NotAvailable);
    EXPECT_TRUE(window->_timerContainer->activeSelf());
    // The timer starts at the full "to" value, because now hasn't moved since the gift was taken.
    EXPECT_EQ(window->TimerSeconds(), 60);
    // A tap on a locked gift gives nothing.
    window->Views()[1]->U_Click();
    EXPECT_EQ(Count(1001), 10);
    // The countdown runs on the game clock; at zero the timer hides and the gift's event opens it.
    now += 60;
    // Both clocks have to pass the wait: now has jumped by 60 seconds, and 61 times 60 steps run
    // the countdown down with one second to spare.
    tw.Step(61 * 60);
    EXPECT_FALSE(window->_timerContainer->activeSelf());
    EXPECT_EQ(Shown()[1], S::Available);
    EXPECT_TRUE(window->Views()[1]->_boxCollider->activeSelf());
}
