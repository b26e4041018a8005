/*
 * Drives the window stack, the tag lookup, time reporting and the hardware back key through game
 * objects living in a test world. Dialogs join a stack when their object is activated and leave it
 * when it is deactivated, so the tests steer them with SetActive and then ask WindowsManager,
 * WindowsStack or BackSystem what changed. A slide page differs: it is pushed while its widget is
 * the selected one. Stack changes can be checked at once, whereas a back key tap is queued and
 * needs a world step before its effect shows.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Input.h"
#include "support/TestWorld.h"
#include "ui/BackSystem.h"
#include "ui/WindowComponent.h"
#include "ui/WindowDialog.h"
#include "ui/WindowSlide.h"
#include "ui/WindowsManager.h"

using namespace Quillory::UI;
using Engine::GameObject;

namespace {

// The member tw is constructed before the constructor body runs, so WindowsManager::Init is called
// with a live world.
struct WindowsTest : ::testing::Test {
    Testing::TestWorld tw;
    WindowsTest() { WindowsManager::Init(); }

    // A dialog built inactive so its fields are set before it is created.
    WindowDialog* Dialog(const std::string& name, const std::string& tag = "", WindowBase* parent = nullptr,
                         bool active = true) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        auto* d = go->AddComponent<WindowDialog>();
        d->windowTag = tag;
        d->_parentWindow = parent;
        if (active) go->SetActive(true);
        return d;
    }
    // The tap is merely queued, and the step is what delivers it, so callers can check the outcome
    // right after this returns.
    void Back() {
        Gui::Input::Of(tw.world()).QueueKeyTap(Gui::KeyCode::Escape);
        tw.Step();
    }
};

// Two empty types, one derived from the other, to tell a lookup by exact type from one that would
// also accept a subclass.
struct OtherComponent : WindowComponent {};
struct DerivedComponent : OtherComponent {};

TEST_F(WindowsTest, TopWindowFollowsPushesAndChildStacks) {
    auto* a = Dialog("A");
    auto* b = Dialog("B");
    EXPECT_EQ(WindowsManager::TopWindow(), b);
    // Naming B as the parent puts C on B's own stack instead of the root one, hence the nested
    // form A, B{C} below.
    auto* c = Dialog("C", "", b);
    EXPECT_EQ(WindowsManager::TopWindow(), c);
    EXPECT_EQ(WindowsManager::DescribeStack(WindowsManager::RootStack()), "{A, B{C}}");
    auto* d = Dialog("D");
    EXPECT_EQ(WindowsManager::TopWindow(), d);  // the child of B is still on B's stack
    // With D gone, B is the last root window again, but the search goes down into its child stack,
    // so the answer is C and not B.
    d->gameObject()->SetActive(false);
    EXPECT_EQ(WindowsManager::TopWindow(), c);
    c->gameObject()->SetActive(false);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(WindowsManager::TopWindow(), a);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(WindowsManager::TopWindow(), nullptr);
    EXPECT_EQ(WindowsManager::DescribeStack(WindowsManager::RootStack()), "");
}

TEST_F(WindowsTest, StackChangedHandlersSeeTheNewTopWindow) {
    std::vector<std::string> seen;
    WindowsStack::AddStackChangedHandler([&](WindowBase*) {
        // The handler ignores its argument and asks the manager, which proves that the stack is
        // already updated when handlers run: "A" after the push, "none" after the removal.
        auto* top = WindowsManager::TopWindow();
        seen.push_back(top ? top->WindowName() : "none");
    });
    auto* a = Dialog("A");
    a->gameObject()->SetActive(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "none"}));
}

TEST_F(WindowsTest, DuplicateTagsKeepTheFirstAndLogErrors) {
    auto* first = Dialog("First", "Shop");
    auto* second = Dialog("Second", "Shop");
    EXPECT_TRUE(tw.HasLine("Windows stack already contains window Shop"));
    EXPECT_EQ(WindowsStack::GetWindowByTag("Shop"), first);
    // Removal goes by tag and not by window. First is still open afterwards but can't be found by
    // its tag, and its own closing then finds no entry and logs the error checked below.
    second->gameObject()->SetActive(false);  // removes the first one's entry
    EXPECT_EQ(WindowsStack::GetWindowByTag("Shop"), nullptr);
    first->gameObject()->SetActive(false);
    EXPECT_TRUE(tw.HasLine("Can't remove tagged window Shop because its haven't been added"));
}

TEST_F(WindowsTest, WindowComponentsRegisterByExactType) {
    GameObject* go = GameObject::Create("Win");
    go->SetActive(false);
    // Of two components with the same exact type the earlier keeps the slot, and the repeat is
    // logged. The derived one is found under its own type although it is an OtherComponent too.
    auto* c1 = go->AddComponent<OtherComponent>();
    go->AddComponent<OtherComponent>();
    auto* derived = go->AddComponent<DerivedComponent>();
    auto* w = go->AddComponent<WindowDialog>();
    go->SetActive(true);
    EXPECT_EQ(w->GetWindowComponent<OtherComponent>(), c1);
    EXPECT_EQ(w->GetWindowComponent<DerivedComponent>(), derived);
    EXPECT_EQ(c1->Window(), w);
    EXPECT_TRUE(tw.HasLineContaining("Window Win has dublicated behaviour component"));
    EXPECT_TRUE(tw.HasLineContaining("[WindowsSystem]"));
}

TEST_F(WindowsTest, TimeInFrontIsReportedWhenAtLeastOneSecond) {
    std::vector<std::tuple<int32_t, std::string, std::string>> reports;
    WindowsManager::SetWindowTimeReporter(
        [&](int32_t s, const std::string& tag, const std::string& other) { reports.emplace_back(s, tag, other); });
    auto make = [&](const std::string& name, const std::string& tag) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        auto* d = go->AddComponent<WindowDialog>();
        d->windowTag = tag;
        // Tag and analytics flag are set while the object is inactive, so both are in place when
        // the window is first shown.
        d->needSendAnalytic = true;
        return d;
    };
    auto* a = make("A", "Shop");
    auto* b = make("B", "Chests");
    a->gameObject()->SetActive(true);
    EXPECT_TRUE(a->IsShownForAnalytics());
    tw.Step(30);  // half a second: not reported
    b->gameObject()->SetActive(true);
    EXPECT_TRUE(reports.empty());
    b->gameObject()->SetActive(false);  // A in front again
    // At 60 steps a second, 120 steps are the 2 whole seconds expected in the report. The report
    // comes when B covers A, with the tag of the window that was in front first and that of the
    // covering one second.
    tw.Step(120);
    b->gameObject()->SetActive(true);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_tuple(2, std::string("Shop"), std::string("Chests")));
}

TEST_F(WindowsTest, BackKeyPressesTheNewestWindowsCloseButton) {
    auto makeWindow = [&](const std::string& name, int& clicks) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        auto* button = GameObject::Create("Close", go->transform())->AddComponent<Gui::Button>();
        button->onClick.Add([&clicks] { ++clicks; }).Detach();
        auto* d = go->AddComponent<WindowDialog>();
        d->windowTag = name;
        d->closeButton = button;
        go->SetActive(true);
        return std::make_pair(d, button);
    };
    int a = 0, b = 0;
    auto [wa, ba] = makeWindow("A", a);
    auto [wb, bb] = makeWindow("B", b);
    EXPECT_EQ(BackSystem::Instance()->ToString(), R"(["A","B"])");
    Back();
    // Both counters are packed into one number: 10 means B was pressed once and A not at all,
    // while a stray press of A would add 1.
    EXPECT_EQ(a + b * 10, 10);
    // B remains the newest entry even with its button disabled, so the key does not fall through
    // to A and the sum stays 10.
    bb->SetIsEnabled(false);  // a disabled close button swallows the key
    Back();
    EXPECT_EQ(a + b * 10, 10);
    wb->gameObject()->SetActive(false);
    Back();
    EXPECT_EQ(a, 1);
    // Re-activation moves a window's single registration to the newest place.
    wa->gameObject()->SetActive(false);
    wa->gameObject()->SetActive(true);
    // B is closed by now and A was taken out and put back, so exactly one entry remains.
    EXPECT_EQ(BackSystem::Instance()->Count(), 1u);
    EXPECT_EQ(BackSystem::Instance()->gameObject()->name(), "Hollwyke.BackSystem");
}

TEST_F(WindowsTest, BackKeyRunsOnlyTheNewestLiveHandler) {
    BackSystem* bs = BackSystem::Instance();
    std::vector<std::string> ran;
    auto a = bs->Register([&] { ran.push_back("A"); }, "Chat");
    auto b = bs->Register([&] { ran.push_back("B"); }, "Shop");
    EXPECT_EQ(bs->ToString(), R"(["Chat","Shop"])");
    Back();
    EXPECT_EQ(ran, (std::vector<std::string>{"B"}));
    // Disposing twice must leave the other entries alone: the list still holds Chat after the
    // second call.
    b->Dispose();
    b->Dispose();  // harmless
    EXPECT_EQ(bs->ToString(), R"(["Chat"])");
    Back();
    EXPECT_EQ(ran, (std::vector<std::string>{"B", "A"}));
    // The test's pointer outlives the registration, so a disposed handler can still be called. It
    // logs and does not run its callback, which the final size of 2 confirms.
    b->Invoke();
    EXPECT_TRUE(tw.HasLine("Attempt to invoke disposed handler."));
    a->Dispose();
    // The count is taken just before the last press, so that press alone accounts for the increase
    // of one.
    const int resets = Gui::Input::Of(tw.world()).resetCount();
    Back();  // empty list: axes reset, nothing runs
    EXPECT_EQ(Gui::Input::Of(tw.world()).resetCount(), resets + 1);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(WindowsTest, HandlerDisposingItselfAndOthersWhileRunning) {
    BackSystem* bs = BackSystem::Instance();
    // Declared ahead of the registrations because the callbacks capture them by reference: b is
    // assigned after Register returns, and the callback reads it later, when the key is pressed.
    std::shared_ptr<BackHandler> a, b;
    int ranA = 0;
    a = bs->Register([&] { ++ranA; }, "A");
    // This callback empties the list while the back system is still running it. A must run neither
    // in the same press nor in the next one.
    b = bs->Register([&] {
        b->Dispose();
        a->Dispose();
    }, "B");
    Back();
    EXPECT_EQ(bs->Count(), 0u);
    Back();
    EXPECT_EQ(ranA, 0);
}

TEST_F(WindowsTest, WindowWithoutTagNeverRegisters) {
    GameObject* go = GameObject::Create("NoTag");
    go->SetActive(false);
    auto* d = go->AddComponent<WindowDialog>();
    // The close button is given, so the tag left unset is the one thing that keeps this window out
    // of the back list.
    d->closeButton = GameObject::Create("Close", go->transform())->AddComponent<Gui::Button>();
    go->SetActive(true);
    EXPECT_EQ(BackSystem::Instance()->Count(), 0u);
}

// Lets the test choose the selected widget by hand. Changing the field tells nobody; the slide
// looks again when onSelect is raised.
struct Selector : SlideSelector {
    Gui::Widget* selected = nullptr;
    Gui::Widget* SelectedWidget() const override { return selected; }
};
struct Content : SlideContentSource {};

TEST_F(WindowsTest, SlidePageIsAWindowWhileSelected) {
    Selector selector;
    Content content;
    GameObject* go = GameObject::Create("Shop");
    go->SetActive(false);
    auto* frame = GameObject::Create("Frame")->AddComponent<Gui::Widget>();
    auto* other = GameObject::Create("Other")->AddComponent<Gui::Widget>();
    auto* slide = go->AddComponent<WindowSlide>();
    slide->centerOnWidget = &selector;
    slide->slideContent = &content;
    slide->windowTag = "ShopSlide";
    // Another page is selected on activation, so opening the object does not push the slide yet.
    selector.selected = other;
    go->SetActive(true);
    EXPECT_FALSE(slide->hardwareBack && slide->HardwareBackByDefault());
    // This event tells the slide which widget is its own page. That page is not the selected one,
    // so nothing is pushed.
    content.ContentSetUpForSlide.Raise(frame);
    EXPECT_FALSE(slide->IsPushed());
    selector.selected = frame;
    selector.onSelect.Raise();
    EXPECT_TRUE(slide->IsPushed());
    EXPECT_EQ(WindowsManager::TopWindow(), slide);
    selector.selected = other;
    selector.onSelect.Raise();
    EXPECT_EQ(WindowsManager::TopWindow(), nullptr);
    // Deactivated while not selected: still removed, and the tag error is logged.
    go->SetActive(false);
    // Selecting the other page already removed the slide and its tag. Deactivation attempts the
    // removal again regardless, and the second attempt logs this line.
    EXPECT_TRUE(tw.HasLine("Can't remove tagged window ShopSlide because its haven't been added"));
}

}  // namespace
