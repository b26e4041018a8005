#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "lobby/players/OtherPlayerProfileWindow.h"
#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/World.h"
#include "support/ClientWorld.h"

namespace {

using Quillory::PlayerProfile::OtherPlayerProfileWindow;
using Clan = OtherPlayerProfileWindow::Clan;

std::shared_ptr<Quillory::Lobby::PlayerPublicInfo> Record(const std::string& id, const char* clan) {
    auto r = std::make_shared<Quillory::Lobby::PlayerPublicInfo>();
    r->Id = id;
    r->Nick = "[b]" + id + "[/b]";
    if (clan) r->ClanId = clan;
    return r;
}

// The window from its shipped template in the lobby, with a stand-in clans service: a record without
// data shows the placeholders, "0" fetches nothing, and a late clan answer for a player no longer
// shown is dropped while the current one is drawn.
TEST(OtherPlayerProfileRoad, PlaceholdersAndOneClanRequestForTheShownPlayer) {
    Testing::ClientWorld::Options o;
    o.offline = true;
    o.demo = true;
    Testing::ClientWorld client(o);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby"));
    Engine::World::Scope scope(client.world());
    std::map<std::string, std::function<void(const Clan&)>> asked;
    OtherPlayerProfileWindow::GetLinks().requestClan = [&](const std::string& id, std::function<void(const Clan&)> loaded) {
        asked[id] = std::move(loaded);
    };

    OtherPlayerProfileWindow::Show("501", "Newcomer");
    auto* w = OtherPlayerProfileWindow::View::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Describe(), "Newcomer, ID: 501, level 1, trophies 0, K/D --, W/L --, clan: none");
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(Quillory::Lobby::PlayersInfoService::Instance().SingleWatched().contains("501"));

    OtherPlayerProfileWindow::Show(Record("502", "0"));
    EXPECT_TRUE(asked.empty());  // "0": no clan, nothing fetched
    OtherPlayerProfileWindow::Show(Record("503", "7"));
    OtherPlayerProfileWindow::Show(Record("504", "8"));
    ASSERT_EQ(asked.size(), 2u);
    asked["7"](Clan{"7", "Old", "key_0047", 10});  // the earlier player's clan, answered late
    EXPECT_EQ(w->Describe(), "504, ID: 504, level 1, trophies 0, K/D --, W/L --, clan: none");
    asked["8"](Clan{"8", "[c]Bees", "key_0047", 90});
    EXPECT_EQ(w->Describe(), "504, ID: 504, level 1, trophies 0, K/D --, W/L --, clan: Bees");

    w->CloseClick();
    EXPECT_FALSE(Quillory::Lobby::PlayersInfoService::Instance().SingleWatched().contains("504"));
    OtherPlayerProfileWindow::GetLinks().requestClan = nullptr;
}

}  // namespace
