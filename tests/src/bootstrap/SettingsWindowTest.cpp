/*
 * Drives the settings screen and the control layout editor on hand-built objects, and checks what
 * they leave in the stored settings. The first test runs two worlds one after the other over the
 * same directory: clicks made in the first must be read back by the second. The other builds an
 * editor from a JSON template, moves an element and saves it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bootstrap/Bootstrap.h"
#include "core/settings/Settings.h"
#include "match/controls/ControlSchemeWindow.h"
#include "match/controls/UISchemeControlElement.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Label.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "ui/widgets/LanguageSelectionWindow.h"
#include "ui/widgets/OnOffButton.h"
#include "ui/widgets/SettingsWindow.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";
using Quillory::UI::OnOffButton;
using Quillory::UI::SettingsWindow;

// Plain pointers to objects made by the world, so a Screen may be used only while its TestWorld
// lives. The tests pick toggles by index, so their order matters.
struct Screen {
    Quillory::UI::SettingsWindow* window;
    std::vector<OnOffButton*> toggles;  // music, sounds, ignore invitations, autorun, vibration
};

Screen MakeScreen(Engine::World& world) {
    auto* go = world.CreateGameObject("settings");
    // The object stays inactive while the window's references are filled in and is switched on at
    // the end, so whatever the window does on activation finds its toggles, label and language
    // window in place.
    go->SetActive(false);
    auto* w = go->AddComponent<SettingsWindow>();
    Screen s{w, {}};
    // Each entry points at a field of the window, so the loop can both wire the field and append
    // the same toggle to the list. Changing the order here changes the meaning of every index and
    // of the expected value lists.
    Engine::Ref<OnOffButton>* refs[] = {&w->musicToggle, &w->soundToggle, &w->ignoreInvitesToggle, &w->autorunToggle,
                                        &w->vibrationToggle};
    for (auto* ref : refs) {
        auto* t = world.CreateGameObject("toggle")->AddComponent<OnOffButton>();
        *ref = t;
        s.toggles.push_back(t);
    }
    w->versionLabel = world.CreateGameObject("version")->AddComponent<Gui::Label>();
    auto* languages = world.CreateGameObject("languages");
    w->languageWindow = languages->AddComponent<Quillory::UI::LanguageSelectionWindow>();
    w->content = world.CreateGameObject("content");
    go->SetActive(true);
    return s;
}

}  // namespace

TEST(SettingsWindow, TogglesReadAndWriteEveryOptionAndMuteAtOnce) {
    // Declared outside the inner block so that the directory outlives the first world and the
    // second can open it.
    Testing::TempDir dir("settings");
    {
        Testing::TestWorld tw;
        Bootstrap::SetUpWorld(tw.world(), kAssets, dir.path());
        // Both runs pass the same install time, 7, so the second opens the storage with the same
        // key derivation as the first.
        ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(7)));
        Screen s = MakeScreen(tw.world());
        // defaults: music, sounds on; ignore invitations off; autorun, vibration on
        std::vector<bool> shown;
        for (auto* t : s.toggles) shown.push_back(t->Value());
        EXPECT_EQ(shown, (std::vector<bool>{true, true, false, true, true}));
        // rfind with position 0 is a prefix test: the label must begin with this line, and
        // whatever follows the line break is left open.
        EXPECT_EQ(s.window->versionLabel->text().rfind("Ver 1.0.7\n", 0), 0u) << s.window->versionLabel->text();
        EXPECT_FALSE(s.window->languageWindow->gameObject()->activeSelf());  // closed when the screen opens

        // One click each flips the whole row, from on, on, off, on, on to off, off, on, off, off.
        // The audio system is read straight after, with no frame stepped, so muting has to happen
        // inside the click.
        for (auto* t : s.toggles) t->Click();
        auto& audio = Audio::AudioSystem::Current();
        EXPECT_TRUE(audio.MusicMuted());
        EXPECT_TRUE(audio.SoundsMuted());
        EXPECT_FALSE(Core::Settings::MusicEnabled().Value());
        EXPECT_FALSE(Core::Settings::SoundsEnabled().Value());
        EXPECT_TRUE(Core::Settings::IgnoreInvitesEnabled().Value());
        EXPECT_FALSE(Core::Settings::AutorunEnabled().Value());
        EXPECT_FALSE(Core::Settings::VibrationEnabled().Value());
        s.toggles[1]->Click();
        EXPECT_FALSE(audio.SoundsMuted());
        // Switches sounds off again after the unmute check, because the second run expects every
        // toggle as the first round of clicks left it.
        s.toggles[1]->Click();

        // the control layout: one key for both aspects
        Engine::Screen::SetResolution(1080, 1920);
        // 1080/1920 is 0.5625 and does not count as wide, while 1200/1920, which is 0.625, does.
        // The threshold lies somewhere between the two.
        EXPECT_FALSE(Core::Settings::IsWideScreen());
        EXPECT_FLOAT_EQ(Core::Settings::JoystickScale().Value(), 0.5f);
        Core::Settings::JoystickX().SetValue(-12.5f);
        Core::Settings::AttackButtonScale().SetValue(230.0f);
        Engine::Screen::SetResolution(1200, 1920);
        EXPECT_TRUE(Core::Settings::IsWideScreen());
        // The two values set under the narrow layout are still there under the wide one. The
        // joystick scale was never set, so it follows the layout's own default and goes from 0.5
        // to 0.
        EXPECT_FLOAT_EQ(Core::Settings::JoystickX().Value(), -12.5f);
        EXPECT_FLOAT_EQ(Core::Settings::AttackButtonScale().Value(), 230.0f);
        EXPECT_FLOAT_EQ(Core::Settings::JoystickScale().Value(), 0.0f);  // the effective scale is the base 1.4
        EXPECT_FLOAT_EQ(Core::Settings::AttackButtonY().Value(), -388.0f);
        // Written out before the block ends and the first world is destroyed, as the second world
        // has only the files in the directory to read from.
        Engine::PlayerPrefs::Current().Save();
    }
    // The next run reads what was stored.
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets, dir.path());
    ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(7)));
    Screen s = MakeScreen(tw.world());
    std::vector<bool> shown;
    for (auto* t : s.toggles) shown.push_back(t->Value());
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false}));
    // No resolution is set in this run. The check does not depend on one, since the position is
    // kept under one key for both layouts.
    EXPECT_FLOAT_EQ(Core::Settings::JoystickX().Value(), -12.5f);
}

TEST(ControlSchemeWindowWiring, ATemplateBuildsAnEditorThatStoresItsLayout) {
    Testing::TempDir dir("scheme");
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets, dir.path());
    ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(7)));
    Engine::Screen::SetResolution(1080, 1920);
    using Json = Engine::Json;
    // References between objects are written as paths that start below the template's root:
    // "Content/Ability/Widget" leaves out "Scheme", and the element names even its own child by
    // the full path.
    Json element = {{"name", "Ability"},
                    {"components", Json::array({{{"type", "UISchemeControlElement"},
                                                 {"elementTag", "ability"},
                                                 {"widget", "Content/Ability/Widget"},
                                                 {"widgetBorder", "Content/Border"}}})},
                    {"children", Json::array({{{"name", "Widget"}, {"components", Json::array({{{"type", "UIWidget"}}})}}})}};
    Json tree = {{"name", "Scheme"},
                 {"components", Json::array({{{"type", "ControlSchemeWindow"},
                                              {"content", "Content"},
                                              {"draggableElements", Json::array({"Content/Ability"})}}})},
                 {"children", Json::array({{{"name", "Content"},
                                            {"components", Json::array({{{"type", "UIWidget"}}})},
                                            {"children", Json::array({element, {{"name", "Border"}}})}}})}};
    Engine::GameObject* go = tw.world().resources().Instantiate(tree, nullptr, "test");
    ASSERT_NE(go, nullptr);
    auto* window = go->GetComponent<Quillory::UI::ControlSchemeWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->draggableElements.size(), 1u);
    window->U_Show();
    Engine::GameObject* ability = window->draggableElements[0]->gameObject();
    // Nothing has been stored for this element yet, so showing the window puts it at the default
    // place for the narrow layout.
    EXPECT_EQ(ability->transform()->localPosition(), glm::vec3(272, -215, 0));
    // Fractions tell cutting from rounding: 12.7 must be stored as 12, where rounding would give
    // 13. Both numbers are positive, so the test does not settle how negative ones are cut.
    ability->transform()->SetLocalPosition({12.7f, 40.2f, 0});
    window->SaveChanges();
    // The element tagged "ability" is saved under the attack button's settings.
    EXPECT_FLOAT_EQ(Core::Settings::AttackButtonX().Value(), 12.0f);
    EXPECT_FLOAT_EQ(Core::Settings::AttackButtonY().Value(), 40.0f);
}
