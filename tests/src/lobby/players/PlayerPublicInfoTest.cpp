/*
 * Feeds JSON messages to PlayerPublicInfo::Parse and to the handlers of PlayersInfoService, then
 * reads the records back. The parsing tests send several messages to one record, so each check
 * depends on what earlier messages left there. The service test works the same way on the shared
 * instance, going from a full list through deltas and errors to removal.
 */
#include <gtest/gtest.h>

#include "../../progress/InventoryFixture.h"
#include "lobby/players/PlayerPublicInfo.h"
#include "lobby/players/PlayersInfoService.h"

using Engine::Json;
using Quillory::Lobby::CatShortInfo;
using Quillory::Lobby::PlayerPublicInfo;
using Quillory::Lobby::PlayersInfoService;

namespace {

class PublicInfo : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        // A cat's threshold is where its rank begins, which is the number in the previous rank's
        // entry: the rank 2 cat below gets 10, not 30.
        balance.ranks->ranks.parameters = {{1, 10}, {2, 30}};
    }
};

// A partial update changes only what its keys give, in the reading mode of each field.
TEST_F(PublicInfo, ParseIsAPartialUpdate) {
    PlayerPublicInfo info("p2", nullptr);
    info.Parse(Json{{"nick", "Tom"}, {"level", 4}, {"hr", 9}, {"kd", 1.5}, {"skin", "s1"}});
    // A value of the wrong type is passed over on its own and the rest of the message still
    // applies, so experience becomes 12 although the level was refused.
    info.Parse(Json{{"level", "7"}, {"hr", "7"}, {"skin", 3}, {"experience", 12}, {"scores", {{"1", 99}}}});
    EXPECT_EQ(info.Nick, "Tom");
    EXPECT_EQ(info.Level, 4);  // strict: numeric text is not taken
    EXPECT_EQ(info.HighestTrophies, 7);  // converted
    EXPECT_EQ(info.Skin, "s1");  // strict text
    EXPECT_EQ(info.Experience, 12);
    EXPECT_EQ(info.TrophiesCount(), 0);  // "scores" without "0"
    EXPECT_FLOAT_EQ(info.KDRatio, 1.5f);
    EXPECT_FLOAT_EQ(info.WLRatio, -1.0f);  // absent keeps -1
}

TEST_F(PublicInfo, CatsAndTheTotalTrophiesEntry) {
    PlayerPublicInfo info("p2", nullptr);
    // One cat the catalogue knows, one it doesn't, and a bare number. The number is dropped, which
    // leaves two cats.
    const Json cats = Json::array({Json{{"i", 10002}, {"l", 3}, {"t", 15}, {"r", 2}}, Json{{"i", 77777}, {"t", 1}}, 5});
    info.Parse(Json{{"cats", cats}, {"currentcat", "Bomber"}});
    ASSERT_TRUE(info.Cats);
    ASSERT_EQ(info.Cats->size(), 2u);
    EXPECT_EQ((*info.Cats)[0].RankThreshold, 10);
    EXPECT_FALSE((*info.Cats)[0].Name.empty());
    EXPECT_TRUE((*info.Cats)[1].Name.empty());  // unknown to the catalogue
    // This entry came without "l", so the level falls back to 1.
    EXPECT_EQ((*info.Cats)[1].Level, 1);
    ASSERT_TRUE(info.CurrentCat);
    EXPECT_EQ(info.CurrentCat->Index, 10002);
    // The bare 5 is skipped silently; only an object lacking the field logs this error, as the
    // last message of the test does.
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "Can't find field i in dictionary"), 0);

    info.Parse(Json{{"cats", Json::array()}});  // empty: unchanged
    EXPECT_EQ(info.Cats->size(), 2u);
    // Index 0 is no cat but carries the total trophies. The array isn't empty, so it replaces the
    // list, and with no real cat in it the list ends up empty.
    info.Parse(Json{{"cats", Json::array({Json{{"i", 0}, {"t", 57}}})}});
    EXPECT_TRUE(info.Cats->empty());
    EXPECT_EQ(info.TrophiesCount(), 57);
    EXPECT_EQ(info.CurrentCat->Index, 10002);  // no match keeps the current cat
    // When both totals come in one message, "0" under "scores" wins over the index 0 entry: 60,
    // not 57.
    info.Parse(Json{{"cats", Json::array({Json{{"i", 0}, {"t", 57}}})}, {"scores", {{"0", 60}}}});
    EXPECT_EQ(info.TrophiesCount(), 60);
    info.Parse(Json{{"cats", Json::array({Json{{"l", 2}}})}});
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "Can't find field i in dictionary"), 1);
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "Can't find field t in dictionary"), 1);
}

TEST(CatShortInfo, WireForm) {
    Testing::TestWorld tw;
    // The whole text is compared, so the key order i, l, t, r matters as well as the values.
    EXPECT_EQ(CatShortInfo(5002, 2, 40, 3).ToDictionary().dump(), R"({"i":5002,"l":2,"t":40,"r":3})");
}

// Pushes without a socket: the handlers are called as the socket client calls them.
TEST_F(PublicInfo, CachesFullRecordsDeltasAndErrors) {
    auto& service = PlayersInfoService::Instance();
    service.GetLinks().isFriend = [](const std::string& id) { return id == "f1"; };
    int updated = 0;
    std::vector<std::string> listed;
    PlayersInfoService::InfoUpdated().Add([&] { ++updated; }).Detach();
    PlayersInfoService::PlayersUpdated().Add([&](const std::vector<std::string>& ids) { listed = ids; }).Detach();

    // The value of "x" is not an object, so its id is left out of the announced list while the
    // other two go through.
    const Json full{{"info", {{"f1", {{"player", {{"nick", "Fay"}}}}}, {"o1", {{"player", {{"nick", "Oz"}}}}}, {"x", 3}}}};
    service.OnFullList(&full);
    EXPECT_EQ(listed, (std::vector<std::string>{"f1", "o1"}));
    ASSERT_NE(service.Get("f1"), nullptr);
    EXPECT_EQ(service.Get("f1"), service.FriendInfos["f1"].get());  // the friends' copy first
    // A player is held as two separate records, one in Infos and one in the friends' or the
    // others' map, so an update has to reach both. The delta below checks this for "o1".
    EXPECT_NE(service.Get("f1"), service.Infos["f1"].get());
    EXPECT_EQ(service.OtherInfos.count("f1"), 0u);

    const Json delta{{"info", {{"o1", {{"player", {{"level", 5}}}}}, {"new", {{"player", {{"level", 1}}}}}}}, {"delta", 1}};
    service.OnWatchedList(&delta);
    EXPECT_EQ(service.OtherInfos["o1"]->Level, 5);
    EXPECT_EQ(service.Infos["o1"]->Level, 5);
    EXPECT_EQ(service.Infos["o1"]->Nick, "Oz");
    EXPECT_EQ(service.Get("new"), nullptr);  // a delta creates nothing

    // A single push nests its fields one level deeper than the lists do, under "record" inside
    // "player".
    const Json one{{"id", "o1"}, {"info", {{"player", {{"record", {{"nick", "Ozzy"}}}}}}}, {"delta", 1}};
    service.OnOnePush(&one);
    EXPECT_EQ(service.Get("o1")->Nick, "Ozzy");
    EXPECT_EQ(updated, 1);
    // An "err_code" makes both handlers ignore the message even though it carries usable info: the
    // nickname stays and no update is raised.
    const Json error{{"id", "o1"}, {"info", {{"player", {{"nick", "Bad"}}}}}, {"err_code", 3}};
    service.OnOnePush(&error);
    service.OnOne(&error);
    EXPECT_EQ(service.Get("o1")->Nick, "Ozzy");
    EXPECT_EQ(updated, 1);
    service.OnOnePush(nullptr);
    EXPECT_EQ(service.Get(""), nullptr);
    // Both records of the friend must go. Get looks at the friends' copy first, so Infos is
    // checked separately.
    service.Remove("f1");
    EXPECT_EQ(service.Get("f1"), nullptr);
    EXPECT_EQ(service.Infos.count("f1"), 0u);
}

}  // namespace
