/*
 * Tests the tasks screen, its lobby button, its dot and the column that stacks its windows. The
 * tests act as the lobby would: they raise SlideChanged with the quests slide or another one, and
 * the screen opens or closes in answer. Opened and Closed are shared events, counted by the
 * fixture. The trophy count decides whether the screen opens or shows its locked view, with the
 * gate at 80. Each test needs Deliver first, since the daily tasks come from the delivered
 * document.
 */
#include "../TaskManagerFixture.h"

#include "lobby/LobbyController.h"
#include "platform/engine/GameObject.h"
#include "progression/tasks/DailyTasksController.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTasksManager.h"
#include "progression/tasks/ui/GameTaskLockedView.h"
#include "progression/tasks/ui/GameTasksButton.h"
#include "progression/tasks/ui/GameTasksDot.h"
#include "progression/tasks/ui/GameTasksManagerUi.h"
#include "progression/tasks/ui/GameTasksWindow.h"
#include "ui/input/Slide.h"
#include "ui/input/SlideContent.h"
#include "platform/ui/ToolkitComponents.h"
#include "progression/tasks/DailyGiftsController.h"
#include "progression/tasks/ui/DailyGiftsWindow.h"
#include "progression/tasks/ui/TasksUiModule.h"
#include "ui/WidgetLayout.h"
#include "ui/items/UiItemsModule.h"
#include "ui/markers/UINotifier.h"

using namespace Quillory;
using Engine::Json;

namespace {

class TaskScreensTest : public TaskManagerFixture {
protected:
    void SetUp() override {
        TaskManagerFixture::SetUp();
        // Links the manager to the screen, so that GameTasksManager::IsUiOpen answers from the
        // screen's real state.
        Quillory::GameTasksManager::GetLinks().isUiOpen = &GameTasksManagerUi::IsOpen;
        // The connections are kept as members, so the counters go on listening for the whole test.
        openedConnection = GameTasksManagerUi::Opened().Add([this] { ++opened; });
        closedConnection = GameTasksManagerUi::Closed().Add([this] { ++closed; });
    }
    Engine::GameObject* Object(const char* name, bool active = true) {
        auto* go = tw.world().CreateGameObject(name);
        go->SetActive(active);
        return go;
    }
    // Nine records in three groups of three, with ids 11 to 13, 21 to 23 and 31 to 33. Out of
    // these the manager picks three daily tasks.
    static Json Doc() {
        Json pool = Json::array();
        for (int32_t g = 1; g <= 3; ++g) {
            for (int32_t c = 1; c <= 3; ++c) pool.push_back(Record(g * 10 + c, c, g));
        }
        return {{"qd", {{"qd", 3}, {"cq", 10}, {"qs", pool}}}};
    }
    // The screen on its slide, with the locked placeholder and its view.
    GameTasksManagerUi& Screen(GameTasksWindow* daily = nullptr) {
        // Built inactive, so the component wakes only once its holder, views and slide content are
        // set. The holder and the locked placeholder start hidden, which means that a test finding
        // one active knows the screen turned it on.
        auto* go = Object("GameTasks", false);
        ui = go->AddComponent<GameTasksManagerUi>();
        ui->_dailyTaskWindow = daily;
        ui->_holder = Object("Holder", false);
        ui->availableObj = Object("Locked", false);
        auto* view = Object("LockedView")->AddComponent<UI::GameTaskLockedView>();
        view->_progressLabel = Object("Label")->AddComponent<Gui::Label>();
        view->completedObject = Object("Completed", false);
        ui->_lockedView = view;
        ui->slideContent = Object("QuestsSlide")->AddComponent<UI::SlideContent>();
        questsSlide = Object("Quests")->AddComponent<UI::Slide>();
        // Ties the quests slide to the same content object that the screen holds. The main slide
        // gets no content, so it stands for any other slide.
        questsSlide->Setup(nullptr, nullptr, ui->slideContent.Get());
        mainSlide = Object("Main")->AddComponent<UI::Slide>();
        go->SetActive(true);
        tw.Step(1);
        return *ui;
    }
    // Raises the lobby's event without a lobby, which is all the screen needs to react.
    void ShowSlide(UI::Slide* slide) { Lobby::LobbyController::SlideChanged().Raise(slide); }

    GameTasksManagerUi* ui = nullptr;
    UI::Slide* questsSlide = nullptr;
    UI::Slide* mainSlide = nullptr;
    int opened = 0, closed = 0;
    Engine::Connection openedConnection, closedConnection;
};

TEST_F(TaskScreensTest, BelowTheGateTheSlideShowsTheLockedViewWithTheTrophiesTowardsEighty) {
    struct Case {
        int32_t trophies;
        const char* label;
        bool completed;
    } cases[] = {{79, "79/80", false}, {0, "0/80", false}};
    // The tasks are delivered first, so the trophies are what keeps the screen shut, not an empty
    // task list.
    Deliver(Doc());
    for (const auto& c : cases) {
        SetTrophies(c.trophies);
        // Each pass builds a new screen and new slides, and the fixture's pointers move to them.
        // The trophies are set beforehand, so the screen wakes below the gate.
        auto& screen = Screen();
        ShowSlide(questsSlide);
        // A direct Open must be refused as well, not just the opening by slide.
        EXPECT_FALSE(screen.Open());
        EXPECT_FALSE(GameTasksManagerUi::IsOpen());
        EXPECT_TRUE(screen.availableObj->activeSelf());
        EXPECT_FALSE(screen._holder->activeSelf());
        EXPECT_EQ(screen._lockedView->_progressLabel->text(), c.label) << c.trophies;
        EXPECT_EQ(screen._lockedView->completedObject->activeSelf(), c.completed) << c.trophies;
        // The bar follows the label: 79 trophies give 79/80, or 0.9875, and 0 trophies give 0.
        EXPECT_FLOAT_EQ(screen._lockedView->Fraction(), c.trophies / 80.0f);
    }
    // Checked after both cases: a refused opening must not raise Opened.
    EXPECT_EQ(opened, 0);
}

TEST_F(TaskScreensTest, TheSlidesOpenAndCloseTheScreen) {
    Deliver(Doc());
    auto& screen = Screen();
    ASSERT_TRUE(Manager().IsActive());
    ShowSlide(questsSlide);
    EXPECT_TRUE(GameTasksManagerUi::IsOpen());
    // The same answer reached through the manager's link, set in SetUp.
    EXPECT_TRUE(GameTasksManager::IsUiOpen());
    EXPECT_TRUE(screen._holder->activeSelf());
    EXPECT_FALSE(screen.availableObj->activeSelf());
    // Remembers the count so far instead of assuming it, so the later check measures only the
    // second opening.
    const int openedBefore = opened;
    ShowSlide(mainSlide);
    EXPECT_FALSE(GameTasksManagerUi::IsOpen());
    EXPECT_EQ(closed, 1);
    ShowSlide(mainSlide);  // leaving again raises nothing more
    EXPECT_EQ(closed, 1);
    ShowSlide(questsSlide);
    EXPECT_EQ(opened, openedBefore + 1);
    EXPECT_TRUE(GameTasksManagerUi::IsOpen());
}

TEST_F(TaskScreensTest, AWindowThatHidesItselfLeavesTheColumnAtOnceOnlyWhileTheScreenIsOpen) {
    Deliver(Doc());
    auto* go = Object("Daily");
    auto* window = go->AddComponent<GameTasksWindow>();
    // The window has a holder of its own, separate from the screen's, and it starts hidden.
    window->_holder = Object("DailyHolder", false);
    auto& screen = Screen(window);
    ShowSlide(questsSlide);
    ASSERT_TRUE(GameTasksManagerUi::IsOpen());
    // Opening the screen showed the window and put it in the column, although the test never
    // called Show on it.
    ASSERT_EQ(screen.Column(), std::vector<GameTasksWindow*>{window});
    window->Hide();
    EXPECT_TRUE(screen.Column().empty());
    // Closing and opening again brings back a window that had hidden itself, so hiding lasts only
    // until the next opening.
    ShowSlide(mainSlide);
    ShowSlide(questsSlide);  // the window reopens itself with the screen
    ASSERT_EQ(screen.Column(), std::vector<GameTasksWindow*>{window});
    ShowSlide(mainSlide);
    window->Hide();  // closed: the column waits for the next opening
    // The column still lists the hidden window here: with the screen closed, Hide doesn't rebuild
    // it.
    EXPECT_EQ(screen.Column(), std::vector<GameTasksWindow*>{window});
}

TEST_F(TaskScreensTest, OnlyAvailableEntriesCountAndTheBadgesFollowCompletionAndSeen) {
    Deliver(Doc());
    auto& m = Manager();
    // A copy of the list, in the manager's order; its entries point at the manager's own tasks, so
    // completing one here changes the real task.
    const auto daily = m.DailyTasks();
    ASSERT_EQ(daily.size(), 3u);
    auto* go = Object("GameTasksButton", false);
    auto* button = go->AddComponent<GameTasksButton>();
    button->_holder = Object("Holder", false);
    button->_newContainer = Object("New", false);
    button->_newLabel = Object("NewCount")->AddComponent<Gui::Label>();
    button->_takeContainer = Object("Take", false);
    button->_takeLabel = Object("TakeCount")->AddComponent<Gui::Label>();
    go->SetActive(true);
    // The baseline for the whole test. Later checks compare against it, so they hold whatever else
    // the manager counts beside the three daily tasks.
    const auto before = GameTasksButton::CountEntries();
    EXPECT_TRUE(button->_holder->activeSelf());
    EXPECT_EQ(button->_newLabel->text(), std::to_string(before.newCount));
    EXPECT_GE(before.newCount, 3);
    // Completing a task updates the take badge at once, with no event raised by the test.
    daily[0]->Complete();
    EXPECT_EQ(GameTasksButton::CountEntries().takeCount, before.takeCount + 1);
    EXPECT_TRUE(button->_takeContainer->activeSelf());
    EXPECT_EQ(button->_takeLabel->text(), std::to_string(before.takeCount + 1));
    m.MarkSeen(std::vector<std::string>{daily[1]->Key()});
    // MarkSeen alone isn't what the test relies on: it raises Closed by hand, and the button then
    // writes its new count again. One key was marked, so the label drops by one.
    GameTasksManagerUi::Closed().Raise();
    EXPECT_EQ(button->_newLabel->text(), std::to_string(before.newCount - 1));
    // Entries in any other state are never counted, new or takeable as they are.
    for (auto state : {GameTaskEntryState::None, GameTaskEntryState::Open, GameTaskEntryState::Close}) {
        // Writes straight into the manager's story list to force states that the document wouldn't
        // give. Of the two entries, daily[0] is completed and waiting for its reward and daily[2]
        // is still new, so either would raise a badge if its state were Available.
        auto& story = const_cast<std::vector<GameTaskEntry>&>(m.StoryTasks());
        const auto saved = story;
        story = {GameTaskEntry{daily[0], state}, GameTaskEntry{daily[2], state}};
        const auto counts = GameTasksButton::CountEntries();
        // Put back before the base count is taken, so base and counts differ only by the two
        // planted entries.
        story = saved;
        const auto base = GameTasksButton::CountEntries();
        EXPECT_EQ(counts.newCount, base.newCount) << static_cast<int>(state);
        EXPECT_EQ(counts.takeCount, base.takeCount) << static_cast<int>(state);
    }
}

TEST_F(TaskScreensTest, TheDotShowsItsLockedLookAndLeavesTheBadgesAloneBelowTheGate) {
    Deliver(Doc());
    // One trophy below the gate, set before the dot wakes.
    SetTrophies(79);
    auto* badge = Object("NewQuests")->AddComponent<Markers::UINotifier>();
    badge->notifTag = Markers::UINotifierTag::NewQuests;
    auto* label = Object("BadgeLabel")->AddComponent<Gui::Label>();
    badge->countLabel = label;
    // A count of 7 that the tasks don't produce, so any write by the locked dot would show in the
    // label.
    Markers::UINotifier::SetCount(7, Markers::UINotifierTag::NewQuests);
    auto* go = Object("Dot", false);
    auto* dot = go->AddComponent<GameTasksDot>();
    // The locked look starts hidden and the unlocked one shown, the opposite of what is expected,
    // so the dot has to switch both.
    dot->lockedObject = Object("Locked", false);
    dot->unlockedObject = Object("Unlocked");
    dot->_hotifsHolder = Object("Marks");
    go->SetActive(true);
    EXPECT_TRUE(dot->lockedObject->activeSelf());
    EXPECT_FALSE(dot->unlockedObject->activeSelf());
    EXPECT_FALSE(dot->_hotifsHolder->activeSelf());
    ASSERT_EQ(label->text(), "7");
    SetTrophies(80);
    // The dot is refreshed by hand after the trophies reach 80, which is the first value that
    // passes the gate.
    dot->RefreshDot();
    EXPECT_FALSE(dot->lockedObject->activeSelf());
    EXPECT_TRUE(dot->_hotifsHolder->activeSelf());
    const int32_t fresh = GameTasksButton::CountEntries().newCount;
    ASSERT_GE(fresh, 1);
    // The 7 has now been replaced by the real number of new tasks, in the notifier's own text
    // form.
    EXPECT_EQ(label->text(), Markers::UINotifier::CountText(fresh));
}



// The column lays out the open gifts panel, then the shown windows; a window that hides leaves it.
TEST_F(TaskScreensTest, TheColumnStacksTheGiftsPanelAboveTheShownWindows) {
    // The gifts panel builds its item views from registered types, so these come before any object
    // is made.
    auto& reg = tw.world().Registry();
    Gui::RegisterToolkitComponents(reg);
    UiItemsModule::RegisterTypes(reg);
    TasksUiModule::RegisterTypes(reg);
    Deliver(Doc());
    // A fixed server time, ten days and one hour after kJan1; no countdown is needed in this test.
    DailyGiftsController::GetLinks().serverNow = [] { return kJan1 + 10 * kDay + 3600; };
    DailyGiftsController::S().current = std::make_unique<DailyGiftsController>();
    DailyGiftsController::Current()->Init(
        Json::parse(R"({"to": 60, "rs": [[{"g": ["1001:10"]}, {"g": ["1001:20"]}]]})").get<DailyGiftsConfig>(),
        Json::parse(R"({"rs": []})").get<BonusGiftsConfig>());
    // The widget sits on the same object as the window, since the column lays out widgets and the
    // test later looks for this very one.
    auto* giftsGo = Object("DailyGifts", false);
    auto* giftsWidget = giftsGo->AddComponent<Gui::Widget>();
    auto* gifts = giftsGo->AddComponent<DailyGiftsWindow>();
    gifts->_holder = Object("GiftsContent");
    gifts->_widgetLayout = Object("Gifts");
    giftsGo->SetActive(true);
    auto* dailyGo = Object("Daily");
    auto* dailyWidget = dailyGo->AddComponent<Gui::Widget>();
    auto* window = dailyGo->AddComponent<GameTasksWindow>();
    window->_holder = Object("DailyHolder", false);
    auto* layout = Object("Column")->AddComponent<UI::WidgetLayout>();
    auto* go = Object("GameTasks", false);
    // Wired by hand rather than through Screen, because this test also needs the gifts window and
    // the column's layout.
    ui = go->AddComponent<GameTasksManagerUi>();
    ui->_dailyGiftsWindow = gifts;
    ui->_dailyTaskWindow = window;
    ui->_widgetLayout = layout;
    ui->_holder = Object("Holder", false);
    ui->slideContent = Object("QuestsSlide")->AddComponent<UI::SlideContent>();
    questsSlide = Object("Quests")->AddComponent<UI::Slide>();
    questsSlide->Setup(nullptr, nullptr, ui->slideContent.Get());
    go->SetActive(true);
    tw.Step(1);
    ShowSlide(questsSlide);
    ASSERT_TRUE(GameTasksManagerUi::IsOpen());
    ASSERT_TRUE(gifts->IsOpen());
    EXPECT_TRUE(ui->GiftsPanelInColumn());
    // Reads the layout's list as plain pointers, so that both the members and their order can be
    // compared.
    auto widgets = [&] {
        std::vector<Gui::Widget*> out;
        for (const auto& w : layout->widgets) out.push_back(w.Get());
        return out;
    };
    // The gifts panel comes first, then the daily window.
    EXPECT_EQ(widgets(), (std::vector<Gui::Widget*>{giftsWidget, dailyWidget}));
    // A drag of the column ends with the carousel re-selecting the slide it rests on: the screen
    // stays open where the finger left the column, and opens only once.
    auto* scrollGo = Object("Scroll");
    auto* panel = scrollGo->AddComponent<Gui::Panel>();
    panel->SetClipping(Gui::Clipping::SoftClip);
    // The visible area is 200 high while the two widgets below are 300 each, so the column
    // overflows and there is something to scroll.
    panel->SetBaseClipRegion({0, 0, 600, 200});
    ui->_scrollPanel = panel;
    ui->_scrollView = scrollGo->AddComponent<Gui::ScrollView>();
    ui->_scrollView->movement = Gui::ScrollView::Movement::Vertical;
    layout->transform()->SetParent(scrollGo->transform(), false);
    giftsWidget->SetDimensions(600, 300);
    dailyWidget->SetDimensions(600, 300);
    // The widget sizes changed after the column was laid out, so it is laid out again before the
    // drag.
    ui->Relayout();
    ui->_scrollView->MoveRelative({0, 150, 0});
    // The offset after the drag is what has to survive; a screen that opened again would show up
    // in the opened counter.
    const glm::vec2 dragged = panel->clipOffset();
    const int openedBefore = opened;
    ShowSlide(questsSlide);
    EXPECT_EQ(panel->clipOffset(), dragged) << "the column kept its scroll";
    EXPECT_EQ(opened, openedBefore);
    // The gifts panel stays where it is while the hidden window leaves the column.
    window->Hide();
    EXPECT_EQ(widgets(), std::vector<Gui::Widget*>{giftsWidget});
    // This fixture has no teardown for the gifts controller, so the test empties the shared slot
    // itself.
    DailyGiftsController::S().current.reset();
}

}  // namespace
