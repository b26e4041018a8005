#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/World.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"

namespace {

using Engine::Json;
using Quillory::Lobby::PlayersInfoService;

struct Client {
    explicit Client(const Testing::DevServer& server) : world(Options(server)) {}
    static Testing::ClientWorld::Options Options(const Testing::DevServer& server) {
        Testing::ClientWorld::Options o;
        o.server = &server;
        return o;
    }
    Testing::ClientWorld world;
    std::string id;
};

// The watches the server keeps for the player's connections.
Json WatchesOf(const Testing::DevServer& server, const std::string& player) {
    const auto before = server.Reports("players_watches").size();
    EXPECT_TRUE(const_cast<Testing::DevServer&>(server).Command(Json{{"cmd", "players_watches"}}));
    const auto reports = server.Reports("players_watches");
    if (reports.size() <= before) return Json();
    for (const auto& c : reports.back()["connections"]) {
        if (c["player"] == player) return c;
    }
    return Json();
}

// Two players signed in to the local server: one asks for the other's record, watches it alone
// and in a group, sees its nickname change pushed as deltas, and has every watch restored after the
// connection drops and it signs in again.
TEST(PlayersInfoRoad, RecordsDeltasAndWatchesBetweenTwoPlayers) {
    Testing::DevServer server({"--game"});
    ASSERT_TRUE(server.Running());
    Client a(server), b(server);
    for (Client* c : {&a, &b}) {
        ASSERT_TRUE(c->world.LoadFirstScene());
        ASSERT_TRUE(c->world.UntilScene("Lobby"));
        Engine::World::Scope scope(c->world.world());
        c->id = Quillory::MyPlayerInfo::PlayerId();
    }
    ASSERT_NE(a.id, b.id);
    ASSERT_TRUE(server.WaitReport([&](const Json& j) { return j["type"] == "event" && j["event"] == "update_player"; }));

    {
        Engine::World::Scope scope(a.world.world());
        PlayersInfoService::Instance().RequestPlayer(b.id);
    }
    ASSERT_TRUE(a.world.Until([&] {
        Engine::World::Scope scope(a.world.world());  // two worlds: the predicate reads this one's
        const auto* info = PlayersInfoService::Instance().Get(b.id);
        return info && info->Nick.has_value();
    }));
    {
        Engine::World::Scope scope(a.world.world());
        auto& service = PlayersInfoService::Instance();
        service.Watch(b.id);
        service.Watch("ghost");  // a second single watch: both come back after a new sign-in
        std::vector<std::string> group{a.id, b.id};
        service.WatchMany(group);
        EXPECT_EQ(group, std::vector<std::string>{b.id});  // the own id leaves the caller's list
        std::vector<std::string> onlyMe{a.id};
        service.WatchMany(onlyMe);
        EXPECT_TRUE(onlyMe.empty());
    }
    ASSERT_TRUE(a.world.Until([&] {
        const Json w = WatchesOf(server, a.id);
        return w.is_object() && w["single"] == Json::array({b.id, "ghost"}) && w["many"] == Json::array({b.id});
    }));

    {
        Engine::World::Scope scope(b.world.world());
        Quillory::Player::MyPlayerInfo::SetNickname("Bea");
    }
    ASSERT_TRUE(b.world.Until([&] {
        for (const auto& e : server.Events("update_player")) {
            if (e["data"].value("nick", "") == "Bea") return true;
        }
        return false;
    }));
    ASSERT_TRUE(a.world.Until([&] {
        Engine::World::Scope scope(a.world.world());
        return PlayersInfoService::Instance().Get(b.id)->Nick == "Bea";
    }));

    const size_t connections = server.Reports("connected").size();
    ASSERT_TRUE(server.Command(Json{{"cmd", "drop"}}));
    ASSERT_TRUE(a.world.Until([&] { return server.Reports("connected").size() > connections; },
                              std::chrono::seconds(30)));
    ASSERT_TRUE(a.world.Until(
        [&] {
            const Json w = WatchesOf(server, a.id);
            return w.is_object() && w["single"] == Json::array({b.id, "ghost"}) && w["many"] == Json::array({b.id});
        },
        std::chrono::seconds(30)));
}

}  // namespace
