#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "lobby/players/LeaderboardsUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "support/ClientWorld.h"

namespace {

using Quillory::Lobby::ClansLeaderboardClan;
using Quillory::Lobby::LeaderboardsUI;

// The window from its shipped template: the bubble shows a key's translation; a clan's information
// opens the clan window with the three values and the container closes with it; without a clan
// window nothing is shown and the reason is logged.
TEST(LeaderboardsUIRoad, InfoBubbleAndClanInfo) {
    Testing::ClientWorld::Options o;
    o.offline = true;
    o.demo = true;
    Testing::ClientWorld client(o);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby"));
    Engine::World::Scope scope(client.world());
    LeaderboardsUI::Show();
    auto* ui = LeaderboardsUI::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->infoBubble.Get(), nullptr);
    LeaderboardsUI::ShowInfoBubble("lobby_leaderboards");
    EXPECT_TRUE(ui->infoBubble->gameObject()->activeInHierarchy());
    ASSERT_FALSE(ui->infoBubble->labels.empty());
    EXPECT_EQ(ui->infoBubble->labels.front()->text(), Localisation::Localization::Get("lobby_leaderboards"));

    Engine::GameObject* container = ui->clanInfoContainer.Get();
    ASSERT_NE(container, nullptr);
    ui->ShowClanInfo("12", "Bees", 900);
    EXPECT_FALSE(container->activeSelf());

    std::optional<ClansLeaderboardClan> opened;
    std::function<void()> closeWindow;
    LeaderboardsUI::GetLinks().openClanWindow = [&](const ClansLeaderboardClan& c, std::function<void()> onClosed) {
        opened = c;
        closeWindow = std::move(onClosed);
    };
    ui->ShowClanInfo("12", "Bees", 900);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->id, "12");
    EXPECT_EQ(opened->name, "Bees");
    EXPECT_EQ(opened->score, 900);
    EXPECT_TRUE(container->activeSelf());
    closeWindow();
    EXPECT_FALSE(container->activeSelf());
    LeaderboardsUI::GetLinks().openClanWindow = nullptr;
}

}  // namespace
