/*
 * Drives three small interface pieces in a TestWorld: an info window, a window that the back key
 * closes, and a tab view. Objects are built by hand with their fields wired directly, and the
 * checks read back active flags, label text and recorded callbacks. Clicks, Show and SetSelected
 * take effect within the call, while the back key is queued as input and needs a world step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"
#include "ui/BackSystem.h"
#include "ui/widgets/ButtonHandler.h"
#include "ui/windows/InfoWindow.h"
#include "ui/windows/SocialTabView.h"
#include "ui/windows/WindowWithOkButton.h"

namespace {

using Engine::GameObject;

// The tap is only queued; the step lets it be handled, so one call is one complete press.
void Back(Testing::TestWorld& tw) {
    Gui::Input::Of(tw.world()).QueueKeyTap(Gui::KeyCode::Escape);
    tw.Step();
}

TEST(InfoWindow, ShowsTheLocalisedTextAndItsButtonHidesIt) {
    Testing::TestWorld tw;
    Localisation::Localization::Set("English", "info_text", "Hello");
    auto* go = GameObject::Create("Info");
    // Inactive from the start, so the label and button are filled in before Show first activates
    // the object.
    go->SetActive(false);
    auto* window = go->AddComponent<Quillory::InfoWindow>();
    window->_label = GameObject::Create("Label", go->transform())->AddComponent<Gui::Label>();
    window->button = GameObject::Create("Ok", go->transform())->AddComponent<Hollwyke::ButtonHandler>();

    window->Show("info_text");
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(window->_label->text(), "Hello");
    window->button->DoClick();
    EXPECT_FALSE(go->activeSelf());
    // Shown again, its button still hides it once: the handler is not held twice.
    window->Show("missing_key");
    // A key without a text shows as the key itself and leaves a log line.
    EXPECT_EQ(window->_label->text(), "missing_key");
    EXPECT_TRUE(tw.HasLineContaining("no localised text for missing_key"));
    window->button->DoClick();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(window->button->HasClickedHandlers());  // hidden: nobody listens
}

TEST(WindowWithOkButton, TheBackKeyHidesItOnlyWhileItIsShown) {
    Testing::TestWorld tw;
    Quillory::UI::BackSystem::Init();
    int otherBacks = 0;
    // Registered before the window exists, so the window's handler is the newer one and has to
    // take the key first.
    auto older = Quillory::UI::BackSystem::Instance()->Register([&] { ++otherBacks; }, "older");
    auto* go = GameObject::Create("Window");
    go->AddComponent<Quillory::UI::WindowWithOkButton>();
    ASSERT_TRUE(go->activeSelf());
    Back(tw);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(otherBacks, 0);
    // Hidden, the next back goes to the older handler; shown again, it takes the key once more.
    Back(tw);
    EXPECT_EQ(otherBacks, 1);
    go->SetActive(true);
    Back(tw);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(otherBacks, 1);
    // Hide on a hidden window changes nothing.
    go->GetComponent<Quillory::UI::WindowWithOkButton>()->Hide();
    EXPECT_FALSE(go->activeSelf());
}

struct Counter : Engine::Behaviour {
    int enables = 0;
    void OnEnable() override { ++enables; }
};

struct Tab : Sources::Scripts::Infrastructure::SocialTabView<std::string> {
    std::vector<bool> changes;
    void OnSelectedChanged(bool selected) override { changes.push_back(selected); }
};

TEST(SocialTabView, SelectionShowsOneButtonAndTheContentAndTellsTheTab) {
    Testing::TestWorld tw;
    auto* tab = GameObject::Create("Tab")->AddComponent<Tab>();
    auto* on = GameObject::Create("On", tab->transform());
    auto* off = GameObject::Create("Off", tab->transform());
    auto* content = GameObject::Create("Content", tab->transform());
    auto* counter = content->AddComponent<Counter>();
    // Matches the selected state, so the first SetSelected(false) has to flip both buttons.
    off->SetActive(false);
    tab->onButton = on;
    tab->offButton = off;
    tab->content = content;
    EXPECT_TRUE(tab->IsShown());

    tab->SetSelected(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    EXPECT_FALSE(tab->IsShown());
    tab->SetSelected(true);
    tab->SetSelected(true);  // already so: the content is not woken again
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_TRUE(tab->IsShown());
    // Once when the counter joined the active content and once when the tab was selected again
    // after being deselected.
    EXPECT_EQ(counter->enables, 2);
    // The callback is not filtered like the content is: the repeated selection is reported too,
    // giving three entries for three calls.
    EXPECT_EQ(tab->changes, (std::vector<bool>{false, true, true}));
    // The content inside a hidden parent is not shown.
    tab->gameObject()->SetActive(false);
    EXPECT_FALSE(tab->IsShown());
    // Without its objects the tab still tells the subclass, and nothing breaks.
    auto* bare = GameObject::Create("Bare")->AddComponent<Tab>();
    bare->SetSelected(true);
    bare->SetItems({"a"});
    EXPECT_FALSE(bare->IsShown());
    // SetSelected is reported even with no buttons or content; SetItems adds no entry.
    EXPECT_EQ(bare->changes, (std::vector<bool>{true}));
}

}  // namespace
