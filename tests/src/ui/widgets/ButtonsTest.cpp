/*
 * Exercises small interface components one by one: click handlers, toggles, language choice, legal
 * links, a loading state, the player id label and map coordinates. Each test builds its own world
 * and calls the component's click or setter directly, then reads back object activity, label text
 * or recorded calls. Components that read their fields on activation are added to an inactive
 * object, wired, and only then activated. Language, player id and opened pages are reached through
 * static functions, so the tests set or read them without an instance.
 */
#include <gtest/gtest.h>

#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "platform/services/SystemBrowser.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "support/TestWorld.h"
#include "ui/widgets/ButtonHandler.h"
#include "ui/widgets/LanguageButton.h"
#include "ui/widgets/LanguageSelectionWindow.h"
#include "ui/widgets/LegalPages.h"
#include "ui/widgets/LoadingButton.h"
#include "ui/widgets/MapUIData.h"
#include "ui/widgets/MyPlayerIdLabel.h"
#include "ui/widgets/OnOffButton.h"
#include "ui/widgets/OpenPrivacyButton.h"
#include "ui/widgets/OpenTermsButton.h"

using namespace Quillory::UI;

TEST(Buttons, DisabledHandlerIgnoresClicksButReportsReleasesOutside) {
    Testing::TestWorld tw;
    auto* go = tw.world().CreateGameObject("button");
    auto* other = tw.world().CreateGameObject("other");
    auto* h = go->AddComponent<Hollwyke::ButtonHandler>();
    int clicks = 0, outs = 0;
    h->AddClickedHandler([&](Hollwyke::ButtonHandler* sender) {
        EXPECT_EQ(sender, h);
        ++clicks;
    }).Detach();
    h->AddOutUnPressHandler([&](Hollwyke::ButtonHandler*) { ++outs; });
    h->OnClick();
    h->DoClick();
    EXPECT_EQ(clicks, 2);
    // The flag gates both click paths but not Released(), which still reports a release on another
    // object or on none.
    h->isEnable = false;
    h->OnClick();
    h->DoClick();
    h->Released(other);
    h->Released(go);  // released on itself: nothing
    h->Released(nullptr);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(outs, 2);
    h->isEnable = true;
    EXPECT_TRUE(h->HasClickedHandlers());
    // Only the click handlers are dropped here, which is why the next release still raises outs to
    // 3.
    h->ClearEvents();
    EXPECT_FALSE(h->HasClickedHandlers());
    h->DoClick();
    h->Released(other);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(outs, 3);  // release handlers stay
}

TEST(Buttons, OnOffButtonStartsFromItsValueAndOnlyClicksNotify) {
    Testing::TestWorld tw;
    auto* on = tw.world().CreateGameObject("on")->AddComponent<Gui::Widget>();
    auto* off = tw.world().CreateGameObject("off")->AddComponent<Gui::Widget>();
    auto* go = tw.world().CreateGameObject("toggle");
    // The toggle takes startingValue when it is first activated, so the object stays inactive
    // until the widgets and the value are in place.
    go->SetActive(false);
    auto* b = go->AddComponent<OnOffButton>();
    b->onStateWidget = on;
    b->offStateWidget = off;
    b->startingValue = true;
    go->SetActive(true);  // created
    EXPECT_TRUE(on->gameObject()->activeSelf());
    EXPECT_FALSE(off->gameObject()->activeSelf());
    std::vector<bool> changes;
    b->AddChangedHandler([&](bool v) { changes.push_back(v); });
    b->OnClick();
    EXPECT_FALSE(on->gameObject()->activeSelf());
    EXPECT_TRUE(off->gameObject()->activeSelf());
    b->OnClick();
    // Starting from true, the first click gives false and the second true. The starting value
    // itself is not reported.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(b->Value());
    // A value set from code swaps the widgets but does not call the handlers, so a handler is not
    // told about changes it did not get from a click.
    b->SetValue(false);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_TRUE(off->gameObject()->activeSelf());
}

TEST(Buttons, LanguageListSelectsClosesAndMarksIgnoringCase) {
    Testing::TestWorld tw;
    using Localisation::Localization;
    // Giving each language one entry makes it known to the table, so that it can be selected
    // below.
    Localization::Set("English", "k", "v");
    Localization::Set("Russian", "k", "в");
    auto* windowGo = tw.world().CreateGameObject("languages");
    auto* window = windowGo->AddComponent<LanguageSelectionWindow>();
    // Builds a button with separate on and off markers and activates it last, because the markers
    // are set for the current language on activation.
    auto make = [&](const std::string& language) {
        auto* go = tw.world().CreateGameObject(language);
        go->SetActive(false);
        auto* b = go->AddComponent<LanguageButton>();
        b->language = language;
        b->selected = tw.world().CreateGameObject(language + "-on");
        b->notSelected = tw.world().CreateGameObject(language + "-off");
        go->SetActive(true);
        window->_buttons.emplace_back(b);
        return b;
    };
    ASSERT_TRUE(Localization::SetLanguage("English"));
    // Odd casing on purpose: the button must still be marked as the selected "English".
    auto* english = make("eNGLISH");
    auto* russian = make("Russian");
    EXPECT_TRUE(english->selected->activeSelf());
    EXPECT_FALSE(english->notSelected->activeSelf());
    EXPECT_FALSE(russian->selected->activeSelf());
    EXPECT_EQ(LanguageSelectionWindow::Instance(), window);

    // One click goes through the window: it changes the language, closes the window and updates
    // the markers of both buttons.
    russian->OnClick();
    EXPECT_EQ(Localization::Language(), "Russian");
    EXPECT_FALSE(windowGo->activeSelf());
    EXPECT_TRUE(russian->selected->activeSelf());
    EXPECT_FALSE(english->selected->activeSelf());
    EXPECT_TRUE(english->notSelected->activeSelf());

    // Destroying the window clears Instance() at once, and a click then has nothing to pass the
    // choice to.
    tw.world().DestroyImmediate(windowGo);
    EXPECT_EQ(LanguageSelectionWindow::Instance(), nullptr);
    english->OnClick();  // no window: the language stays
    EXPECT_EQ(Localization::Language(), "Russian");
}

TEST(Buttons, LegalButtonsOpenTheirPagesInTheBrowser) {
    Testing::TestWorld tw;
    auto* go = tw.world().CreateGameObject("legal");
    go->AddComponent<OpenPrivacyButton>()->OnClick();
    go->AddComponent<OpenTermsButton>()->OnClick();
    // The recorded pages are in click order, privacy first, so swapping the two calls above would
    // fail the comparison.
    EXPECT_EQ(Services::SystemBrowser::Opened(),
              (std::vector<std::string>{LegalPages::kPrivacyPolicy, LegalPages::kTermsOfService}));
}

TEST(Buttons, LoadingButtonLocksOnClickAndChangesOncePerValue) {
    Testing::TestWorld tw;
    auto* go = tw.world().CreateGameObject("loading");
    go->SetActive(false);
    auto* button = go->AddComponent<Gui::Button>();
    auto* handler = go->AddComponent<Hollwyke::ButtonHandler>();
    auto* lb = go->AddComponent<LoadingButton>();
    auto* hide = tw.world().CreateGameObject("label");
    auto* loading = tw.world().CreateGameObject("spinner");
    lb->hideObject = hide;
    lb->loadingObject = loading;
    // Activation puts the button in its idle look, with the spinner hidden and the label shown.
    go->SetActive(true);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(hide->activeSelf());

    // The press reaches LoadingButton through the handler on the same object, without a direct
    // call to SetPressed().
    handler->DoClick();
    EXPECT_TRUE(lb->Pressed());
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FALSE(hide->activeSelf());
    EXPECT_EQ(button->state(), Gui::Button::State::Disabled);
    // The label is switched back on by hand as a probe: if SetPressed(true) applied its look
    // again, the label would be hidden once more.
    hide->SetActive(true);  // a second press of the same value changes nothing
    lb->SetPressed(true);
    EXPECT_TRUE(hide->activeSelf());

    // Releasing is a real change of value, so the spinner goes away and the button accepts input
    // again.
    lb->SetPressed(false);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(button->state(), Gui::Button::State::Normal);
}

TEST(Buttons, IdLabelFollowsThePlayerIdWithinAFrame) {
    Testing::TestWorld tw;
    Quillory::MyPlayerInfo::SetPlayerId(std::nullopt);
    auto* label = tw.world().CreateGameObject("id")->AddComponent<Gui::Label>();
    auto* go = tw.world().CreateGameObject("idLabel");
    go->SetActive(false);
    go->AddComponent<MyPlayerIdLabel>()->_idLabel = label;
    go->SetActive(true);
    EXPECT_EQ(label->text(), "ID: ?");
    // Changing the id does not touch the label directly; the next frame brings the new text in.
    Quillory::MyPlayerInfo::SetPlayerId("p42");
    tw.Step();
    EXPECT_EQ(label->text(), "ID: p42");
}

TEST(Buttons, MapDataPlacesWorldPositionsOnTheMap) {
    MapUIData d;
    d.mapSize = {200.0f, 0.0f, 100.0f};
    d.realMapSize = {50.0f, 1.0f, 40.0f};
    d.realMapOffset = {25.0f, 0.0f, 20.0f};
    // Each axis is (world + offset) / real size * map size, with world z giving map y. For the
    // origin that is 25 / 50 * 200 = 100 and 20 / 40 * 100 = 50. In the last row 25.2 gives 100.8,
    // rounded to 101, and 20.21 gives 50.525, rounded to 51.
    const struct {
        glm::vec3 world;
        glm::ivec2 map;
    } cases[] = {
        {{-25.0f, 9.0f, -20.0f}, {0, 0}},   // height is ignored
        {{0.0f, 0.0f, 0.0f}, {100, 50}},
        {{25.0f, 0.0f, 20.0f}, {200, 100}},
        {{0.1f, 0.0f, 0.19f}, {100, 50}},   // rounded to whole units
        {{0.2f, 0.0f, 0.21f}, {101, 51}},
    };
    for (const auto& c : cases) EXPECT_EQ(d.ToMapPosition(c.world), c.map) << c.world.x << "," << c.world.z;
    // A map without a real size yields the corner (0, 0) instead of dividing by zero.
    d.realMapSize = {0.0f, 0.0f, 0.0f};
    EXPECT_EQ(d.ToMapPosition({3.0f, 0.0f, 3.0f}), glm::ivec2(0, 0));
}
