/*
 * Follows outside links from the lobby to the browser service, which records the opened addresses
 * so that tests can compare them with the configuration. The socials test goes through the
 * interface by finger taps and waits for each panel before touching it. The update window is
 * instantiated from its template and its handler invoked directly, and the last test parses a
 * small JSON template without any world. Tests that open pages compare the record's size before
 * and after, since it may already hold entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/LobbyController.h"
#include "net/config/ExternalLinks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/services/SystemBrowser.h"
#include "platform/ui/Button.h"
#include "support/ClientWorld.h"
#include "support/Finger.h"
#include "ui/signin/UpdateWindow.h"

namespace {

// The path is relative to the lobby's transform. Null covers three cases: no lobby yet, no object
// at the path, or an object that is off itself or under an inactive parent. The tests therefore
// use null as "not on screen".
Engine::GameObject* Shown(const char* path) {
    auto* lobby = Quillory::Lobby::LobbyController::Instance();
    Engine::Transform* t = lobby ? lobby->transform()->Find(path) : nullptr;
    return t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
}

// From the settings panel to the socials window, as a finger taps: each of the seven buttons opens
// its address from the shipped configuration, all placeholders of the reserved ".invalid" domain, and
// a release build logs nothing of the window (the player id only goes to a verbose build's log).
TEST(SocialsRoad, TheSettingsPanelOpensTheSocialsWindowAndItsLinks) {
    Testing::ClientWorld::Options o;
    o.offline = true;
    o.demo = true;
    Testing::ClientWorld client(o);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby"));
    // The scope lasts to the end of the test, because the lobby, the links and the resources are
    // all reached through static accessors.
    Engine::World::Scope scope(client.world());
    // The scene being loaded is not enough: the controller must have started and the settings
    // button must be visible, or the first tap would have no target.
    ASSERT_TRUE(client.Until([] {
        auto* lobby = Quillory::Lobby::LobbyController::Instance();
        return lobby && lobby->IsStarted() && Shown("LobbyUI/Header/SettingsButton");
    }));
    std::vector<std::string> lines;
    // The handler writes to a local vector by reference. It is disconnected further down, before
    // the collected lines are walked and while the vector still exists.
    auto token = client.world().Log().lineWritten.Add([&](const Engine::LogEntry& e) { lines.push_back(e.message); });
    ASSERT_TRUE(Testing::Finger::Tap(Shown("LobbyUI/Header/SettingsButton")));
    ASSERT_TRUE(client.Until([] { return Shown("LobbyUI/SettingsPanel/SocialsButton") != nullptr; }));
    ASSERT_TRUE(Testing::Finger::Tap(Shown("LobbyUI/SettingsPanel/SocialsButton")));
    ASSERT_TRUE(client.Until([] { return Shown("LobbyUI/SocialsWindow") != nullptr; }));
    // Opening the socials window must also have put the settings panel away.
    EXPECT_EQ(Shown("LobbyUI/SettingsPanel"), nullptr);

    const auto& links = Quillory::ExternalLinks::Current();
    struct Page {
        const char* button;
        std::string address;
    };
    for (const auto& p : std::vector<Page>{{"DiscordButton", links.Discord},
                                           {"YouTubeButton", links.YouTube},
                                           {"InstagramButton", links.Instagram},
                                           {"FaceBookButton", links.FaceBook},
                                           {"TikTokButton", links.TikTok},
                                           {"TwitterButton", links.Twitter},
                                           {"VkontakteButton", links.Vkontakte}}) {
        // The size is taken before the tap, so the wait ends on a new entry; without it, back()
        // could still be the previous button's page.
        const size_t before = Services::SystemBrowser::Opened().size();
        // The joined path is a temporary string, which lives until the end of this full
        // expression, so the pointer from c_str() stays valid during the call.
        ASSERT_TRUE(Testing::Finger::Tap(Shown((std::string("LobbyUI/SocialsWindow/") + p.button).c_str()))) << p.button;
        ASSERT_TRUE(client.Until([&] { return Services::SystemBrowser::Opened().size() > before; })) << p.button;
        EXPECT_EQ(Services::SystemBrowser::Opened().back(), p.address) << p.button;
        // The slash is part of the search: the host has to end in ".invalid" and be followed by a
        // path.
        EXPECT_NE(p.address.find(".invalid/"), std::string::npos) << p.address;
    }
    token.Disconnect();
    for (const auto& l : lines) EXPECT_EQ(l.find("[SocialsWindow]"), std::string::npos) << l;

    ASSERT_TRUE(Testing::Finger::Tap(Shown("LobbyUI/SocialsWindow/CloseButton")));
    ASSERT_TRUE(client.Until([] { return Shown("LobbyUI/SocialsWindow") == nullptr; }));
}

// The new-version window's update button opens the configured store page.
TEST(SocialsRoad, TheUpdateWindowsStoreButtonOpensTheStorePage) {
    Testing::ClientWorld::Options o;
    o.offline = true;
    o.demo = true;
    Testing::ClientWorld client(o);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby"));
    Engine::World::Scope scope(client.world());
    auto& res = Engine::Resources::Current();
    auto t = res.LoadTemplate("UI/NewVersionWindow");
    ASSERT_NE(t, nullptr);
    Engine::GameObject* window = res.Instantiate(*t);
    ASSERT_NE(window, nullptr);
    auto* update = window->GetComponent<Quillory::UI::UpdateWindow>();
    ASSERT_NE(update, nullptr);
    Engine::Transform* button = window->transform()->Find("Update");
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->gameObject()->GetComponent<Gui::Button>(), nullptr);
    const size_t before = Services::SystemBrowser::Opened().size();
    // The handler is invoked by name rather than by a tap, and the page is expected at once,
    // without a wait.
    ASSERT_TRUE(update->InvokeClick("U_Store"));
    ASSERT_EQ(Services::SystemBrowser::Opened().size(), before + 1);
    EXPECT_EQ(Services::SystemBrowser::Opened().back(), "https://play.example.invalid/store/apps/details?id=quillory");
}

// The addresses are read from the platform set's own component; one that is missing or not a text
// stays empty, and a link with no address opens nothing and says so.
TEST(ExternalLinksTest, ReadsTheSetsComponentAndLeavesBadFieldsEmpty) {
    using Engine::Json;
    // The component is chosen by its type and not by its position: the first one also has a
    // Discord field, which must be ignored. YouTube is a number and IosStore is absent, and both
    // come out as empty strings.
    const Json root{{"components", Json::array({Json{{"type", "EmbeddedConfig"}, {"Discord", "wrong component"}},
                                                Json{{"type", "ExternalLinks"}, {"Discord", "https://d.invalid/"}, {"YouTube", 7},
                                                     {"AndroidStore", "https://s.invalid/"}}})}};
    const auto links = Quillory::ExternalLinks::FromTemplate(root);
    EXPECT_EQ(links.Discord, "https://d.invalid/");
    EXPECT_EQ(links.YouTube, "");
    EXPECT_EQ(links.AndroidStore, "https://s.invalid/");
    EXPECT_EQ(links.IosStore, "");
    // A root that is an array has no "components" key; the result is empty links, not an
    // exception.
    EXPECT_EQ(Quillory::ExternalLinks::FromTemplate(Json::array()).Discord, "");
}

}  // namespace
