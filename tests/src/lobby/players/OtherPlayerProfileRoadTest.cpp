#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "lobby/players/CatsShortWrapGrid.h"
#include "lobby/players/OtherPlayerProfileWindow.h"
#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/Json.h"
#include "platform/engine/World.h"
#include "progress/player/MyPlayerInfo.h"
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

// The characters tab from the shipped templates: the record's characters the catalogue defines, in
// their order, as cells with the level text and the rank bar; a tapped cell reaches the grid's users;
// the avatar is the local player's texture of the record's index, none past the last one.
TEST(OtherPlayerProfileRoad, TheCharactersTabListsTheKnownCharacters) {
    Testing::ClientWorld::Options o;
    o.offline = true;
    o.demo = true;
    Testing::ClientWorld client(o);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby"));
    Engine::World::Scope scope(client.world());
    using Engine::Json;
    auto record = std::make_shared<Quillory::Lobby::PlayerPublicInfo>();
    record->Id = "601";
    record->Parse(Json{{"nick", "Cats"},
                       {"a", 1},
                       {"cats", Json::array({Json{{"i", 0}, {"t", 25}}, Json{{"i", 9002}, {"l", 3}, {"t", 20}, {"r", 2}},
                                             Json{{"i", 77777}, {"l", 2}, {"t", 4}, {"r", 1}},
                                             Json{{"i", 10002}, {"l", 1}, {"t", 5}, {"r", 1}}})}});
    OtherPlayerProfileWindow::Show(record);
    auto* w = OtherPlayerProfileWindow::View::Instance();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->playerAvatarTexture.Get(), nullptr);
    ASSERT_NE(w->playerAvatarTexture->mainTexture(), nullptr);
    EXPECT_EQ(w->playerAvatarTexture->mainTexture()->name, Quillory::Player::MyPlayerInfo::AvatarTexture(1));

    ASSERT_TRUE(w->InvokeClick("U_CatsButtonClicked"));
    ASSERT_TRUE(w->cats->activeInHierarchy());
    EXPECT_FALSE(w->statistic->activeSelf());
    auto* grid = w->catsWrap.Get();
    ASSERT_NE(grid, nullptr);
    const auto cells = grid->Cells();
    ASSERT_EQ(cells.size(), 2u);  // 77777 is not in the catalogue
    EXPECT_EQ(cells[0]->Record()->Index, 9002);
    EXPECT_EQ(cells[1]->Record()->Index, 10002);
    // Rank 2 spans 10..25 trophies in the shipped ranks table; rank 1 spans 0..10.
    EXPECT_NE(cells[0]->Describe().find("Level 3, rank 2, trophies 20, bar 0.67"), std::string::npos) << cells[0]->Describe();
    EXPECT_NE(cells[1]->Describe().find("Level 1, rank 1, trophies 5, bar 0.50"), std::string::npos) << cells[1]->Describe();
    int32_t clicked = 0;
    grid->Clicked.Add([&](const Quillory::Lobby::CatShortInfo& c) { clicked = c.Index; }).Detach();
    ASSERT_TRUE(cells[1]->InvokeClick("OnClick"));
    EXPECT_EQ(clicked, 10002);

    // Another player without characters: the tab shows no cells of the previous one's.
    auto other = std::make_shared<Quillory::Lobby::PlayerPublicInfo>();
    other->Id = "602";
    other->AvatarIndex = 100000;
    OtherPlayerProfileWindow::Show(other);
    EXPECT_EQ(w->playerAvatarTexture->mainTexture(), nullptr);
    ASSERT_TRUE(w->InvokeClick("U_CatsButtonClicked"));
    EXPECT_TRUE(grid->Cells().empty());
    w->CloseClick();
}

}  // namespace
