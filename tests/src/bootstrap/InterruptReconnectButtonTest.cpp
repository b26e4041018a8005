/*
 * Clicks the button in two settings: a client started like the executable, where the click must
 * close the window, drop the connection and lead to the lobby, and a bare world, where only the
 * connection hook can act. Both tests count calls by replacing the abandonRealtime hook.
 */
#include <gtest/gtest.h>

#include "core/scene/SceneLoader.h"
#include "platform/engine/GameObject.h"
#include "support/ClientWorld.h"
#include "support/TestWorld.h"
#include "ui/signin/InterruptReconnectButton.h"

namespace {

using Quillory::UI::InterruptReconnectButton;

TEST(InterruptReconnectButton, GivesUpTheRealtimeConnectionAndGoesToTheLobbyAtOnce) {
    // Started as the executable: the button's realtime link is the composition root's.
    Testing::ClientWorld::Options offline;
    offline.offline = true;
    Testing::ClientWorld client(offline);
    // The hook is called through a copy further down, and calling an empty std::function would
    // throw.
    ASSERT_TRUE(static_cast<bool>(InterruptReconnectButton::GetHooks().abandonRealtime));
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.Until([] { return Core::SceneLoader::Instance() != nullptr; }));
    // If the client were already in the lobby, the final wait would succeed without the button
    // having done anything.
    ASSERT_NE(client.ActiveScene(), "Lobby");
    int abandoned = 0;
    // Copied before the hook is replaced; calling through GetHooks inside the new lambda would
    // make it call itself.
    auto wired = InterruptReconnectButton::GetHooks().abandonRealtime;
    InterruptReconnectButton::GetHooks().abandonRealtime = [&] {
        ++abandoned;
        wired();  // no match connection: nothing to disconnect
    };
    auto* window = Engine::GameObject::Create("ReconnectWindow");
    auto* button = Engine::GameObject::Create("Interrupt", window->transform())->AddComponent<InterruptReconnectButton>();
    button->reconnectWindow = window;
    button->OnClick();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(abandoned, 1);
    EXPECT_TRUE(client.UntilScene("Lobby"));
}

TEST(InterruptReconnectButton, WithoutItsWindowAndSceneLoaderItOnlyGivesUpTheConnection) {
    Testing::TestWorld tw;
    int abandoned = 0;
    InterruptReconnectButton::GetHooks().abandonRealtime = [&] { ++abandoned; };
    auto* button = Engine::GameObject::Create("Interrupt")->AddComponent<InterruptReconnectButton>();
    button->OnClick();
    EXPECT_EQ(abandoned, 1);
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty());
}

}  // namespace
