/*
 * Drives the window in which a player moves and resizes the touch controls, and checks positions,
 * sizes and stored settings. The fixture prepares storage first, then builds the window while it
 * is inactive, and activates it once its parts and three elements are in place. Showing the window
 * lays the elements out from defaults chosen by screen aspect, or from saved values once there are
 * some. The selected element is the one the slider resizes, and selection comes from a direct call
 * or from a press that the window listens for. Saving writes the layout to the settings and hides
 * the content.
 */
#include <gtest/gtest.h>

#include "core/settings/Settings.h"
#include "core/settings/StoredOption.h"
#include "match/controls/ControlSchemeWindow.h"
#include "match/controls/UISchemeControlElement.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "net/storage/StoredBool.h"
#include "net/storage/StoredFloat.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "support/TestWorld.h"

using namespace Quillory::UI;

namespace {

class ControlSchemeTest : public ::testing::Test {
protected:
    ControlSchemeTest() {
        // The settings as the running game keeps them: whole numbers of thousandths.
        Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123));
        // Installs the factories for the stored options before a test reads a setting. Floats also
        // take a multiplier, which sets how many decimals survive being stored as a whole number.
        Core::Settings::SetStoredValues({
            [](std::string key, bool def) {
                return std::make_unique<Core::StoredOption<Quillory::StoredBool, bool>>(std::move(key), def);
            },
            [](std::string key, float def, int32_t multiplier) {
                return std::make_unique<Core::StoredOption<Quillory::StoredFloat, float>>(std::move(key), def,
                                                                                          multiplier);
            },
        });
        Engine::GameObject* root = tw.world().CreateGameObject("Window");
        root->SetActive(false);  // set up before it listens, as a template would be
        window = root->AddComponent<ControlSchemeWindow>();
        window->content = tw.world().CreateGameObject("Content", root->transform())->AddComponent<Gui::Widget>();
        Engine::Transform* c = window->content->transform();
        window->scaleProgressBar = tw.world().CreateGameObject("Slider", c)->AddComponent<Gui::Slider>();
        window->defaultHelpLabel = tw.world().CreateGameObject("Help", c);
        window->backgroundButton = tw.world().CreateGameObject("Background", c)->AddComponent<Gui::Button>();
        border = tw.world().CreateGameObject("Screen", c)->AddComponent<Gui::Widget>();
        // Puts the edges 500 and 1000 away from the centre, the distances from which the drag
        // limits are worked out.
        border->SetDimensions(1000, 2000);
        joystick = Element("joystick", 200);
        ability = Element("Ability", 220);
        autoRun = Element("AutoRunValue", 100);
        // Comes last, so the window starts listening with its fields and its element list already
        // filled.
        root->SetActive(true);
    }
    // An element is moved through its own transform but sized through a child widget, which is why
    // the tests read position and size from different objects. It also adds itself to the window's
    // list, so it must be called after the window exists.
    UISchemeControlElement* Element(const std::string& tag, int32_t size) {
        Engine::GameObject* go = tw.world().CreateGameObject(tag, window->content->transform());
        auto* e = go->AddComponent<UISchemeControlElement>();
        e->elementTag = tag;
        e->widget = tw.world().CreateGameObject("Widget", go->transform())->AddComponent<Gui::Widget>();
        e->widget->SetDimensions(size, size);
        e->widgetBorder = border;
        e->directionHelper = tw.world().CreateGameObject("Helper", go->transform());
        window->draggableElements.push_back(e);
        return e;
    }
    glm::vec3 Pos(UISchemeControlElement* e) { return e->transform()->localPosition(); }

    Testing::TestWorld tw;
    ControlSchemeWindow* window = nullptr;
    Gui::Widget* border = nullptr;
    UISchemeControlElement *joystick = nullptr, *ability = nullptr, *autoRun = nullptr;
};

TEST_F(ControlSchemeTest, DefaultsFollowTheAspectUntilASaveAndThenBothRead) {
    Engine::Screen::SetResolution(1080, 1920);  // 0.5625: narrow
    window->U_Show();
    EXPECT_EQ(Pos(joystick), glm::vec3(0, -543, 0));
    // The joystick is resized by scaling its widget, while the ability button changes its width
    // and height. The two kinds of value are stored and checked differently.
    EXPECT_FLOAT_EQ(joystick->widget->transform()->localScale().x, 1.9f);
    EXPECT_EQ(Pos(ability), glm::vec3(272, -215, 0));
    EXPECT_EQ(ability->widget->width(), 220);
    Engine::Screen::SetResolution(1440, 2400);  // 0.6: wide
    window->U_Show();
    EXPECT_EQ(Pos(joystick), glm::vec3(-272, -476, 0));
    EXPECT_FLOAT_EQ(joystick->widget->transform()->localScale().x, 1.4f);
    EXPECT_EQ(Pos(ability), glm::vec3(452, -388, 0));
    EXPECT_EQ(ability->widget->height(), 237);

    joystick->transform()->SetLocalPosition({-100.25f, -600.5f, 0});
    // The stored scale is the part above 1.4: 1.9876 - 1.4 = 0.5876, kept as 587 thousandths and
    // read back as 0.587.
    joystick->widget->transform()->SetLocalScale(glm::vec3(1.9876f));
    // The ability button is saved in whole units, cut toward zero: 12.7 becomes 12 and -300.9
    // becomes -300. The joystick keeps its fraction of -100.25.
    ability->transform()->SetLocalPosition({12.7f, -300.9f, 0});
    window->SaveChanges();
    EXPECT_FALSE(window->content->gameObject()->activeSelf());
    // Before the save the two aspects had different defaults. Now both must return the same
    // values, including the button size of 237 that was in place when the layout was saved.
    for (auto res : {glm::ivec2(1080, 1920), glm::ivec2(1440, 2400)}) {
        Engine::Screen::SetResolution(res.x, res.y);
        EXPECT_FLOAT_EQ(Core::Settings::JoystickScale().Value(), 0.587f) << res.x;  // three decimals, truncated
        EXPECT_FLOAT_EQ(Core::Settings::JoystickX().Value(), -100.25f);
        EXPECT_FLOAT_EQ(Core::Settings::AttackButtonX().Value(), 12.0f);
        EXPECT_FLOAT_EQ(Core::Settings::AttackButtonY().Value(), -300.0f);
        EXPECT_FLOAT_EQ(Core::Settings::AttackButtonScale().Value(), 237.0f);
        window->U_Show();
        EXPECT_EQ(Pos(ability), glm::vec3(12, -300, 0));
    }
}

TEST_F(ControlSchemeTest, SliderSizesAndSelection) {
    window->U_Show();
    window->SelectElement(autoRun);  // cannot be picked
    EXPECT_EQ(window->Selected(), nullptr);
    EXPECT_TRUE(window->defaultHelpLabel->activeSelf());

    window->SelectElement(ability);
    EXPECT_EQ(window->Selected(), ability);
    EXPECT_FALSE(window->defaultHelpLabel->activeSelf());
    EXPECT_TRUE(window->scaleProgressBar->gameObject()->activeSelf());
    // Selecting sets the slider from the element's present size, as a share of the largest size,
    // 500. Here 220 / 500 = 0.44.
    EXPECT_FLOAT_EQ(window->scaleProgressBar->value(), 220.0f / 500.0f);
    struct Case {
        float slider;
        // The size is the slider value times 500, rounded, but at least 100. So 0.1 would give 50
        // and is raised to 100, and 0.731 gives 365.5 and becomes 366.
        int32_t size;
    } abilityCases[] = {{0.0f, 100}, {0.1f, 100}, {0.5f, 250}, {0.731f, 366}, {1.0f, 500}};
    for (const auto& c : abilityCases) {
        window->scaleProgressBar->SetValue(c.slider);
        window->ScaleValueChanged();
        EXPECT_EQ(ability->widget->width(), c.size) << c.slider;
        EXPECT_EQ(ability->widget->height(), c.size) << c.slider;
    }

    ability->OnPress(true);  // a press selects through the shared event
    ability->OnPress(false);
    // Pressing a second element replaces the selection, so the direction helper must move from the
    // ability button to the joystick.
    joystick->OnPress(true);
    joystick->OnPress(false);
    EXPECT_EQ(window->Selected(), joystick);
    EXPECT_TRUE(joystick->directionHelper->activeSelf());
    EXPECT_FALSE(ability->directionHelper->activeSelf());
    for (float v : {0.0f, 1.0f}) {
        window->scaleProgressBar->SetValue(v);
        window->ScaleValueChanged();
        // For the joystick the slider value is added to a base of 1.4, so its scale runs from 1.4
        // to 2.4 and has no separate minimum.
        EXPECT_FLOAT_EQ(joystick->widget->transform()->localScale().y, 1.4f + v);
    }
    // A click on the background clears the selection, which also hides the slider and the
    // joystick's helper.
    window->backgroundButton->onClick.Raise();
    EXPECT_EQ(window->Selected(), nullptr);
    EXPECT_FALSE(window->scaleProgressBar->gameObject()->activeSelf());
    EXPECT_FALSE(joystick->directionHelper->activeSelf());

    window->gameObject()->SetActive(false);  // no longer listening
    // The same press selected the button earlier. With the window inactive it must leave the
    // selection empty.
    ability->OnPress(true);
    EXPECT_EQ(window->Selected(), nullptr);
}

TEST_F(ControlSchemeTest, DraggingStopsWithTheEdgeOnTheBorder) {
    // Moves the border's centre to x = 50, so its side edges lie at -450 and 550, and the offset
    // makes a visible difference.
    border->transform()->SetLocalPosition({50, 0, 0});
    ability->widget->SetDimensions(221, 221);  // half size rounds down to 110
    ability->transform()->SetLocalPosition({0, 0, 0});
    struct Case {
        const char* name;
        glm::vec2 delta;
        // Decides whether the border's own position counts toward the limit. Dragged far right,
        // the button stops at 50 + 500 - 110 = 440 with the offset and at 390 without it.
        bool includeOffset;
        glm::vec2 expected;
    } cases[] = {
        {"inside", {100, -200}, true, {100, -200}},
        {"far right", {5000, 0}, true, {50 + 500 - 110, 0}},
        {"far down-left", {-5000, -5000}, true, {50 - 500 + 110, -1000 + 110}},
        {"far right without offset", {5000, 0}, false, {500 - 110, 0}},
    };
    for (const auto& c : cases) {
        ability->includeOffset = c.includeOffset;
        // A drag adds to the present position, so each case starts again from the origin.
        ability->transform()->SetLocalPosition({0, 0, 0});
        ability->OnPress(true);
        // The limit applies to each axis separately. The drag to the lower left ends at x = 50 -
        // 500 + 110 = -340 and y = -1000 + 110 = -890.
        ability->OnDrag(c.delta);
        ability->OnPress(false);
        EXPECT_EQ(glm::vec2(Pos(ability)), c.expected) << c.name;
    }
}

}  // namespace
