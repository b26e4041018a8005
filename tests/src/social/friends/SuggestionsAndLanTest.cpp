/*
 * Drives the friend suggestions and the local network discovery without a game server. The fixture
 * installs a transport that records messages, replies are handed straight to OnEvent, and
 * datagrams travel between loopback sockets. Ids heard on the network end up in the next
 * suggestion request, and friend ids filter what is suggested or heard. All of this sits in
 * singletons, so a test sets the ids it needs before it makes the call under test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/net/UdpSocket.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/friends/FindFriendsFromLocalLAN.h"
#include "social/friends/FriendsWindowController.h"
#include "social/friends/FriendsList.h"
#include "social/friends/SuggestedFriends.h"
#include "support/TestWorld.h"

using Engine::Json;
using namespace Quillory::Friends;

namespace {

// Always ready, so readiness never holds a message back. Send returns the number of messages so
// far: the first gets 1, the second 2.
struct Recorder : FriendsTransport {
    std::vector<std::pair<std::string, Json>> sent;
    bool IsReady() override { return true; }
    int32_t Send(const std::string& event, Json payload) override {
        sent.emplace_back(event, std::move(payload));
        return static_cast<int32_t>(sent.size());
    }
    void Subscribe(const std::string&, Json) override {}
    void Unsubscribe(const std::string&, Json) override {}
};

class Suggestions : public ::testing::Test {
protected:
    // The player id and the transport are set before FriendsList::Instance() is called, so a list
    // created here finds both in place.
    Suggestions() {
        Quillory::MyPlayerInfo::SetPlayerId("me");
        auto r = std::make_unique<Recorder>();
        recorder = r.get();
        FriendsTransport::Set(std::move(r));
        FriendsList::Instance();
    }
    Testing::TestWorld tw;
    // Does not own the recorder: FriendsTransport::Set took the unique_ptr, so this pointer is
    // good only while that transport stays installed.
    Recorder* recorder = nullptr;
};

TEST_F(Suggestions, TheRequestCarriesOnlyWhatIsKnownAndDropsOldEntries) {
    auto& s = SuggestedFriends::Instance();
    // The time is passed in rather than read from a clock, which lets the age limit be checked to
    // the second.
    constexpr int64_t now = 1'800'000'000;
    const Json bare = s.BuildRequest(now);
    EXPECT_EQ(bare.size(), 4u) << bare.dump();
    for (const char* key : {"platform_id", "rank", "version", "ids"}) EXPECT_TRUE(bare.contains(key)) << key;

    // The ages lie one second past the limit, exactly on it, and at zero. The flag differs between
    // the two survivors, so teamed and played each end up with one id.
    s.Recent = {{"old", now - SuggestedFriends::kRecentSeconds - 1, false},
                {"edge", now - SuggestedFriends::kRecentSeconds, true},
                {"new", now, false}};
    const Json p = s.BuildRequest(now);
    EXPECT_EQ(p["teamed"], Json::array({"edge"})) << "exactly two days old stays";
    EXPECT_EQ(p["played"], Json::array({"new"}));
    // Building a request also prunes the stored list: the old entry is gone from Recent itself.
    EXPECT_EQ(s.Recent.size(), 2u);
}

TEST_F(Suggestions, TheReplyStoresRecordsWithTheLastOriginAndSkipsSelfAndFriends) {
    auto& s = SuggestedFriends::Instance();
    FriendsList::Instance().FriendIds.insert("friend");
    // Left over from an earlier reply. The count of 2 below shows that a good reply replaces the
    // map instead of adding to it.
    s.Origins["stale"] = SuggestionOrigin::Clan;
    int changed = 0;
    SuggestedFriends::AddChanged([&] { ++changed; }).Detach();
    // p1 is in two groups and the later one, played, decides its origin. The bare 5 is not an
    // object and has to be skipped without losing the rest. With me and friend filtered out, only
    // p1 and p2 remain.
    const Json reply{{"teamed", Json::array({Json{{"id", "p1"}, {"name", "Tom"}}, Json{{"id", "me"}}, Json{{"id", "friend"}}})},
                     {"played", Json::array({Json{{"id", "p1"}}, 5})},
                     {"local_users", Json::array({Json{{"id", "p2"}}})}};
    s.OnEvent(&reply, nullptr, {});
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(s.Origins.size(), 2u);
    EXPECT_EQ(s.Origins["p1"], SuggestionOrigin::RecentlyPlayed);
    EXPECT_EQ(s.Origins["p2"], SuggestionOrigin::Local);
    EXPECT_TRUE(Quillory::Lobby::PlayersInfoService::Instance().OtherInfos.count("p1"));

    const Json error{{"err_code", 3}};
    s.OnEvent(&error, nullptr, {});
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(s.Origins.size(), 2u) << "an error keeps the earlier suggestions";
}

TEST_F(Suggestions, AMatchRecordsAtMostTenHumansTeammatesTrimmedFirst) {
    auto& s = SuggestedFriends::Instance();
    FriendsList::Instance().FriendIds.insert("f");
    std::map<int32_t, std::set<std::string>> teams;
    // Without me and the bot, team 1 leaves five teammates. Team 2 leaves eleven opponents once
    // the friend f is skipped. That makes 16 candidates for ten places, so the five teammates and
    // one opponent are cut.
    teams[1] = {"me", "t1", "t2", "t3", "t4", "t5", "Bot_1"};
    for (int i = 0; i < 11; ++i) teams[2].insert("o" + std::to_string(10 + i));
    teams[2].insert("f");
    s.RecordMatch(teams, 1, 100);
    ASSERT_EQ(s.Recent.size(), 10u);
    for (const auto& r : s.Recent) {
        EXPECT_EQ(r.id.find("Bot"), std::string::npos);
        EXPECT_NE(r.id, "me");
        EXPECT_NE(r.id, "f");
        EXPECT_FALSE(r.teamed) << r.id << ": 5 teammates + 11 others, the 6 removed from the front are teammates";
    }
    // A later match replaces the oldest entries; the stored list reads back whole.
    s.RecordMatch({{1, {"me", "t1"}}}, 1, 200);
    // t1 was trimmed from the first match, so it comes in as an eleventh entry and one from the
    // front makes room for it.
    EXPECT_EQ(s.Recent.size(), 10u);
    EXPECT_EQ(s.Recent.back().id, "t1");
    EXPECT_TRUE(s.Recent.back().teamed);
    EXPECT_EQ(SuggestedFriends::Parse(s.RecentJson().dump()).size(), 10u);
    // An id that is not a string costs the entry its place, and the parse still returns normally.
    EXPECT_TRUE(SuggestedFriends::Parse("[{\"id\":1}]").empty());
}

// Two loopback sockets on test ports: the component hears a neighbour and drops forged datagrams.
TEST_F(Suggestions, LocalNetworkDiscoveryOnTestPorts) {
    EXPECT_EQ(FindFriendsFromLocalLAN::Decode(FindFriendsFromLocalLAN::Encode("12345")), "12345");
    // Port 0 lets the system pick a free port, so parallel runs do not collide. The real number is
    // known only after binding, through BoundPort.
    FindFriendsFromLocalLAN::UsePorts(0, 0);
    Quillory::MyPlayerInfo::SetPlayerId("777");
    auto* lan = Engine::GameObject::Create("Lan")->AddComponent<FindFriendsFromLocalLAN>();
    tw.Step();
    ASSERT_NE(lan->BoundPort(), 0);

    std::vector<Net::UdpSocket::Bytes> heard;
    // The handler is tied to the world's queue, so the waits below keep stepping the world while
    // they look for data.
    Net::UdpSocket peer(tw.world().Queue(), [&](const Net::UdpSocket::Bytes& d) { heard.push_back(d); });
    std::string error;
    ASSERT_TRUE(peer.Open(0, error)) << error;
    FriendsList::Instance().FriendIds.insert("555");
    // Widens ASCII text to two bytes a character, low byte first: '[' becomes 0x5B 0x00.
    auto utf16 = [](const std::string& text) {
        Net::UdpSocket::Bytes b;
        for (char c : text) b.insert(b.end(), {static_cast<uint8_t>(c), 0});
        return b;
    };
    // Seven datagrams that must be dropped come first and the good id comes last, twice, so the
    // list has to end up with exactly one entry.
    const std::vector<Net::UdpSocket::Bytes> datagrams = {
        utf16("[\"1\",\"2\"]"),          // two elements
        utf16("{\"id\":\"3\"}"),         // not an array
        utf16("[\"abc\"]"),              // not a digit id
        utf16("[\"" + std::string(30, '9') + "\"]"),  // too long an id
        {0x31},                          // odd length
        FindFriendsFromLocalLAN::Encode("777"),  // this device
        FindFriendsFromLocalLAN::Encode("555"),  // a friend
        FindFriendsFromLocalLAN::Encode("12345"),
        FindFriendsFromLocalLAN::Encode("12345"),
    };
    for (const auto& d : datagrams) ASSERT_TRUE(peer.SendTo("127.0.0.1", lan->BoundPort(), d, error)) << error;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (FindFriendsFromLocalLAN::LocalIds().empty() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        tw.Step();
    }
    // The loop above stops at the first id heard. This pause gives the second copy of 12345 time
    // to arrive, otherwise a duplicate entry could go unnoticed.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    tw.Step();
    EXPECT_EQ(FindFriendsFromLocalLAN::LocalIds(), (std::vector<std::string>{"12345"}));
    EXPECT_TRUE(lan->Waiting().empty()) << "no friends window: no information request";
    EXPECT_EQ(SuggestedFriends::Instance().BuildRequest(0)["local_ids"], Json::array({"12345"}));

    // The broadcast goes to the destination port with this player's id.
    FindFriendsFromLocalLAN::UsePorts(0, peer.Port());
    // Sends the broadcast to loopback, where the peer socket is listening.
    FindFriendsFromLocalLAN::S().broadcastAddress = "127.0.0.1";
    lan->Broadcast();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (heard.empty() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        tw.Step();
    }
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(FindFriendsFromLocalLAN::Decode(heard[0]), "777");

    // While the friends window exists, a newly heard id is asked for on the next frame.
    int found = 0;
    auto connection = FindFriendsFromLocalLAN::PlayersFound().Add([&] { ++found; });
    Engine::GameObject::Create("Friends")->AddComponent<FriendsWindowController>();
    tw.Step();
    // Calling the handler directly, without a socket, fixes the moment of arrival: the id is
    // waiting before the next step and has been asked for after it.
    lan->OnDatagram(FindFriendsFromLocalLAN::Encode("999"));
    EXPECT_EQ(lan->Waiting(), std::vector<std::string>{"999"});
    tw.Step();
    EXPECT_TRUE(lan->Waiting().empty());
    EXPECT_EQ(found, 1);
}

}  // namespace
