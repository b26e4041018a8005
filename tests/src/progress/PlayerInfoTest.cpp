/*
 * Tests the local player's profile: registration, selected cat and skin, trophies, level-ups, and
 * the public record sent to the server. The first fixture gives items through the real inventory,
 * so the profile's values follow from what the player holds. PlayerDataDiffStore keeps the last
 * saved copy of the record, and an upload is either the whole record or the difference from that
 * copy. The second fixture connects to a local server, where the tests count uploads and check
 * when the saved copy moves on.
 */
#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "net/AuthorizationState.h"
#include "net/WebSocketManager.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/player/PlayerDataDiffStore.h"
#include "progress/slots/PlayerInfoSlot.h"
#include "progress/slots/PlayerStatisticsSlot.h"
#include "support/DevServer.h"

using Engine::Json;
using namespace Quillory;
using Info = Quillory::Player::MyPlayerInfo;

namespace {

// Adds the profile's own set-up to the inventory fixture. Several tests call SetUp again after
// making a new TestWorld, to rebuild the same state for each case.
class PlayerInfoTest : public InventoryFixture {
protected:
    static constexpr int32_t kArcher = 9002;
    static constexpr int32_t kSkin = 1008;  // ArcherAltSkin01

    void SetUp() override {
        InventoryFixture::SetUp();
        Info::SetUp();
    }
    PlayerStatisticsSlot& Stats() {
        return *ProgressSlotRegistry::GetAs<PlayerStatisticsSlot>(ProgressSlotId::PlayerStatistics);
    }
    // ASSERT_TRUE inside a helper ends the helper and not the calling test, so after a failed Give
    // the test goes on with the failure recorded.
    void Give(int32_t id, int32_t count = 1, int32_t owner = 0) {
        ASSERT_TRUE(Inv().Obtain(Ref(id, count, owner), nullptr, ItemObtainSource::Dev));
    }
};

}  // namespace

TEST_F(PlayerInfoTest, RegistrationNeedsBothKeys) {
    struct Case {
        const char* version;
        const char* time;
        bool has;
    };
    const Case cases[] = {{"1.2.3", "1700000000.5", true}, {"1.2.3", "", false}, {"", "12", false}, {"", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + "|" + c.time);
        // The store key is a fixed prefix followed directly by the player id, here "other", so
        // each id has its own pair of keys.
        prefs().SetString("VersionRegistrationKeyother", c.version);
        prefs().SetString("VersionTimeKeyother", c.time);
        EXPECT_EQ(Info::HasRegistration("other"), c.has);
    }
    EXPECT_FALSE(Info::HasRegistration(""));
    // a fresh id's first read writes the empty texts
    EXPECT_FALSE(Info::HasRegistration("p1"));
    EXPECT_TRUE(prefs().HasString("VersionRegistrationKeyp1"));

    // No id is passed: the values go to the current player, "p1", as the two keys read below show.
    Info::SetRegistration(std::string("2.0.1"), 1234.25);
    EXPECT_EQ(prefs().GetStringOrEmpty("VersionRegistrationKeyp1"), "2.0.1");
    EXPECT_EQ(prefs().GetStringOrEmpty("VersionTimeKeyp1"), "1234.25");
    EXPECT_TRUE(Info::HasRegistration("p1"));
    // the current id is cached: a later store write is not read back
    prefs().SetString("VersionTimeKeyp1", "");
    EXPECT_TRUE(Info::HasRegistration("p1"));
    // clearing any id resets the current id's caches too
    Info::ClearRegistration("other");
    EXPECT_FALSE(Info::HasRegistration("p1"));
    EXPECT_EQ(prefs().GetStringOrEmpty("VersionRegistrationKeyother"), "");

    prefs().SetString("VersionRegistrationKeybad", "one.two");
    prefs().SetString("VersionTimeKeybad", "5");
    // A version text that cannot be read throws instead of counting as not registered, so callers
    // cannot take a corrupt value for a new player.
    EXPECT_THROW(Info::HasRegistration("bad"), std::invalid_argument);
}

TEST_F(PlayerInfoTest, NewPlayerFlagKeepsItsFirstValue) {
    EXPECT_FALSE(Info::WasNewPlayerAtFirstSignIn());
    Info::SetNewPlayer(true);
    // The current flag follows the last call, while the first-sign-in flag keeps the true from the
    // first call.
    Info::SetNewPlayer(false);
    EXPECT_FALSE(Info::IsNewPlayer());
    EXPECT_TRUE(Info::WasNewPlayerAtFirstSignIn());
}

TEST_F(PlayerInfoTest, SelectedCharacterFallsBackToAnOwnedCat) {
    struct Case {
        std::optional<std::string> stored;
        bool ownCats;
        std::string selected;
        bool error;
    };
    // A stored name is kept when that cat is owned. Otherwise the first owned cat replaces it, and
    // with no cats at all a stored name stays. The error is logged just for the case with neither
    // a name nor a cat.
    const Case cases[] = {
        {"Bomber", true, "Bomber", false},     // owned: unchanged
        {"Clark", true, "Archer", false},      // not owned: the first owned cat
        {"NoSuchCat", true, "Archer", false},  // unknown
        {std::nullopt, true, "Archer", false},
        {std::nullopt, false, "", true},  // nothing to select
        {"Clark", false, "Clark", false},  // a stored name stays when no cat qualifies
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(none)"));
        // Each case gets its own world, so items and stored names from the case before cannot leak
        // in. The log is therefore read from this world and not from the fixture's.
        Testing::TestWorld world;
        SetUp();
        if (c.ownCats) {
            // The order matters: Archer is given first and is the cat that the fallback cases
            // expect.
            Give(kArcher);
            Give(kCat);
        }
        if (c.stored) prefs().SetString("SelectedCharacter", *c.stored);
        EXPECT_EQ(Info::SelectedCharacter(), c.selected);
        // Reading the selection also stores the fallback, so the preferences hold the same name as
        // the getter returned.
        EXPECT_EQ(prefs().GetStringOrEmpty("SelectedCharacter"), c.selected);
        EXPECT_EQ(world.HasLine("There is no valid cat to select to player!!!! FUCK THIS SHIT!"), c.error);
    }
}

TEST_F(PlayerInfoTest, SelectionChangesRaiseAndStore) {
    Give(kArcher);
    Give(kSkin);
    int changed = 0;
    Info::SelectedCharacterChanged().Add([&] { ++changed; }).Detach();
    Info::SetSelectedCharacter("Archer");
    EXPECT_EQ(Info::SelectedCatItem()->Id(), kArcher);
    Info::SetCurrentSkin("ArcherAltSkin01");
    // Choosing a cat and choosing a skin raise the same event, which makes two so far.
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(Info::CurrentSkin(), "ArcherAltSkin01");
    EXPECT_TRUE(tw.HasLine("set current skin ArcherAltSkin01"));
    // the shown skin lives in memory only
    Info::SetSelectedSkin("x");
    EXPECT_EQ(Info::SelectedSkin(), "x");
    EXPECT_EQ(changed, 2);

    // the default look (no stored skin) is read without an error
    Info::SetCurrentSkin("");
    EXPECT_EQ(Info::CurrentSkin(), "");
    EXPECT_FALSE(tw.HasLine("There is no valid skin to select to player!!!! FUCK THIS !"));
    Info::SetCurrentSkin("ArcherAltSkin01");

    // a stored skin no longer owned is cleared at the read, with the error
    ASSERT_TRUE(Inv().Spend(Ref(kSkin), ItemSpendReason::None));
    EXPECT_EQ(Info::CurrentSkin(), "");
    EXPECT_EQ(prefs().GetStringOrEmpty("CurrentSkin"), "");
    EXPECT_TRUE(tw.HasLine("There is no valid skin to select to player!!!! FUCK THIS !"));
}

TEST_F(PlayerInfoTest, TrophiesFollowTheCats) {
    // no cat: the trophy total recalculates to 0 and the summary holds the total only
    EXPECT_EQ(Info::Trophies(), 0);
    EXPECT_EQ(Info::CatsSummary(), Json::array({{{"i", 0}, {"t", 0}}}));

    Give(kCat);
    Give(kArcher);
    // Item 7003 is held per cat, and item 3003 is the player's total, which follows it: 30 + 12 =
    // 42, and 32 after 10 are spent.
    Give(7003, 30, kCat);
    Give(7003, 12, kArcher);
    EXPECT_EQ(Count(3003), 42);
    ASSERT_TRUE(Inv().Spend(Ref(7003, 10, kCat), ItemSpendReason::None));
    EXPECT_EQ(Count(3003), 32);
    // a total changed behind the cats' back is put right at the next recalculation
    ASSERT_TRUE(Inv().Obtain(Ref(3003, 8), nullptr, ItemObtainSource::Dev));
    Info::RecalculateTrophies();
    EXPECT_EQ(Info::Trophies(), 32);
    const Json summary = Info::CatsSummary();
    // One entry for each of the two cats, then the total last under id 0.
    ASSERT_EQ(summary.size(), 3u);
    EXPECT_EQ(summary[2], Json({{"i", 0}, {"t", 32}}));
    // The saved scores show the same sums by id: 30 - 10 = 20 for one cat, 12 for the other, 32 in
    // all.
    EXPECT_EQ(Info::SavedPublicRecord()["scores"], Json({{"10002", 20}, {"9002", 12}, {"0", 32}}));
}

TEST_F(PlayerInfoTest, LevelUp) {
    struct Case {
        const char* name;
        int32_t level, experience, cards, heldVacantCards;
        bool ownCat, leveled;
        // The cards really paid out, which is less than the configured amount when the room is
        // short.
        int32_t paidCards;
    };
    // One cat from level 1 needs 100 cards to reach the top: the vacant-card maximum.
    const Case cases[] = {
        {"below the threshold", 1, 99, 1, 0, true, false, 0},
        {"exactly the threshold", 1, 100, 3, 0, true, true, 3},
        {"cards clamped to the room left", 1, 150, 500, 60, true, true, 40},
        {"no room for cards", 2, 200, 5, 0, false, true, 0},
        {"at the top level", 5, 1500, 1, 0, true, false, 0},
        {"from level 0", 0, 100, 1, 0, true, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld world;
        SetUp();
        // The first value is the experience needed to leave that level, so at level 1 a total of
        // 99 is too little and 100 is enough. The 7 is the amount of item 2001 paid at a level-up,
        // and the last value is the card reward.
        for (int32_t level = 0; level <= 5; ++level) balance.player->levels.parameters[level] = {level * 100, 7, c.cards};
        balance.player->levels.parameters[1].exp = 100;
        if (c.ownCat) Give(kCat);
        // Level, experience and vacant cards are plain item counts: 1003, 4003 and 1004. A zero is
        // skipped, since there is nothing to give.
        if (c.level) Give(1003, c.level);
        Give(4003, c.experience);
        if (c.heldVacantCards) Give(1004, c.heldVacantCards);
        std::vector<Player::LevelUpResult> shown;
        Info::LeveledUp().Add([&](const Player::LevelUpResult& r) { shown.push_back(r); }).Detach();
        // Giving the items above may have queued commands of its own, so the test counts from here
        // and not from zero.
        const size_t pendingBefore = M().PendingCommands().size();

        EXPECT_EQ(Info::TryLevelUp(), c.leveled);
        EXPECT_EQ(Info::Experience(), c.experience);  // never spent
        // A refused level-up must leave the level as it was and raise no event; the reward checks
        // below do not apply to it.
        if (!c.leveled) {
            EXPECT_EQ(Info::Level(), c.level);
            EXPECT_TRUE(shown.empty());
            continue;
        }
        EXPECT_EQ(Info::Level(), c.level + 1);
        EXPECT_EQ(Count(2001), 7);
        // The cards come on top of those already held: 60 + 40 = 100 in the clamped case.
        EXPECT_EQ(Count(1004), c.heldVacantCards + c.paidCards);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].level, c.level + 1);
        EXPECT_EQ(shown[0].cards, c.paidCards);
        std::vector<int32_t> rewards;
        for (const auto& r : shown[0].rewards) rewards.push_back(r->Id());
        // When no cards are paid, the card item is left out of the reward list instead of
        // appearing with a zero count.
        EXPECT_EQ(rewards, c.paidCards ? std::vector<int32_t>({2001, 1004}) : std::vector<int32_t>({2001}));
        // one batch, named LevelUp
        ASSERT_EQ(M().PendingCommands().size(), pendingBefore + 1);
        const Json& snapshot = *M().PendingCommands().back().message;
        EXPECT_EQ(snapshot["id"], 63);
        EXPECT_EQ(snapshot["p"]["c"].back()["u"], Json::array({4}));
        EXPECT_EQ(snapshot["p"]["c"].back()["id"], 777);
        EXPECT_EQ(snapshot["p"]["c"].back()["p"]["eid"], 23);
        // one level per call
        EXPECT_EQ(Info::ExperienceForNextLevel(), (c.level + 1) * 100);
    }
}

TEST_F(PlayerInfoTest, DeferredExperienceReleaseTriggersTheLevelUp) {
    // This test never calls TryLevelUp itself. After Init, releasing deferred experience has to
    // start the level-up.
    Info::Init();
    balance.player->levels.parameters[0].exp = 100;
    balance.player->levels.parameters[1].exp = 200;
    Give(4003, 100);
    auto& deferred = DeferredItemsChangingManager::Instance();
    // All 100 are held back although the player already owns them. Releasing 60 leaves 40
    // deferred, so the level stays 0; releasing those 40 completes the amount and the level rises
    // to 1.
    deferred.Defer(Ref(4003, 100));
    deferred.Apply(Ref(4003, 60));
    EXPECT_EQ(Info::Level(), 0);  // not all released yet
    deferred.Apply(Ref(4003, 40));
    EXPECT_EQ(Info::Level(), 1);
    // The total is now 300, above the 200 needed at level 1, so a check would succeed. Releasing
    // item 1001 does not start one, and the level stays at 1.
    Give(4003, 200);
    deferred.Defer(Ref(1001, 1));
    deferred.Apply(Ref(1001, 1));
    EXPECT_EQ(Info::Level(), 1);  // other items do not
}

TEST_F(PlayerInfoTest, DiffRules) {
    // Stored before the store object is made, because that object takes its copy from the
    // preferences when it is constructed.
    prefs().SetString("SavedDiffMyPlayerData",
                      R"({"nick":"Ann","level":2,"kd":1.5,"wl":2.0,"dev":true,"cats":[{"i":1}],"tags":[1,"a"],)"
                      R"("currentcat":null})");
    const Player::PlayerDataDiffStore saved;
    struct Case {
        const char* key;
        Json value;
        std::optional<Json> sent;  // none: left out
    };
    // Equal values are left out, and numbers are equal by value, so 2 matches 2.0 but the text "2"
    // does not. A changed boolean is not sent, as the "dev" case shows. From a list go just the
    // elements the saved list lacks: [1.0, "a", 2, "b"] against [1, "a"] sends [2, "b"], and a
    // list with nothing new is sent empty.
    const Case cases[] = {
        {"new", 1, Json(1)},
        {"nick", "Ann", std::nullopt},
        {"nick", "Bob", Json("Bob")},
        {"nick", 5, Json(5)},
        {"level", 2, std::nullopt},
        {"level", 2.0, std::nullopt},
        {"level", 3, Json(3)},
        {"kd", 1.5, std::nullopt},
        {"kd", 1.25, Json(1.25)},  // numbers compare by value, whole or not
        {"wl", 2, std::nullopt},
        {"wl", "2", Json("2")},
        {"dev", false, std::nullopt},
        {"cats", Json::array({{{"i", 1}}}), Json::array({{{"i", 1}}})},  // maps always go out
        {"tags", Json::array({1.0, "a", 2, "b"}), Json::array({2, "b"})},
        {"tags", Json::array({1}), Json::array()},
        {"tags", "x", std::nullopt},
        {"currentcat", "Archer", Json("Archer")},
        {"currentcat", nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
        // Each case compares a record with a single key, so saved keys that the record does not
        // name must not appear in the difference.
        const Json diff = saved.Diff(Json{{c.key, c.value}});
        if (c.sent) EXPECT_EQ(diff, Json({{c.key, *c.sent}}));
        else EXPECT_EQ(diff, Json::object());
    }
}

TEST_F(PlayerInfoTest, SavedCopyStoredForms) {
    struct Case {
        const char* stored;
        Json loaded;
    };
    // The saved copy may be a map, or a list whose first map is used. Other or broken text loads
    // as an empty copy and does not throw.
    const Case cases[] = {{R"({"a":1})", {{"a", 1}}},
                          {R"([{"b":2},{"c":3}])", {{"b", 2}}},
                          {"[1]", Json::object()},
                          {"7", Json::object()},
                          {"{broken", Json::object()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        prefs().SetString("SavedDiffMyPlayerData", c.stored);
        EXPECT_EQ(Player::PlayerDataDiffStore().AsTextKeyed(), c.loaded);
    }
    Player::PlayerDataDiffStore store;
    // The last case left broken text in the store, so this copy starts empty. Merge adds both keys
    // and writes the result to the preferences at once.
    store.Merge(Json{{"a", 2}, {"z", "t"}});
    EXPECT_EQ(Json::parse(prefs().GetStringOrEmpty("SavedDiffMyPlayerData")), Json({{"a", 2}, {"z", "t"}}));
    store.Clear();
    // Clear removes the key itself and does not store an empty map.
    EXPECT_FALSE(prefs().HasString("SavedDiffMyPlayerData"));
}

TEST_F(PlayerInfoTest, TheRecord) {
    Give(kCat);
    // Three of item 6003 owned by the cat show up as "l" 3 in that cat's entry of the record.
    Give(6003, 3, kCat);
    Info::SetNickname("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Kills to deaths is 7 / 3, which the record rounds to 2.33. With "b" at 0 there is nothing to
    // divide by, so "wl" is the plain 2 of "v".
    Stats().SetValue("k", 7);
    Stats().SetValue("dt", 3);
    Stats().SetValue("v", 2);
    Stats().SetValue("b", 0);
    Stats().SetValue("t", 90);
    const Json record = Info::BuildRecord();
    std::vector<std::string> keys;
    for (auto it = record.begin(); it != record.end(); ++it) keys.push_back(it.key());
    // The comparison covers the order of the keys as well as their names, so a field added to or
    // moved in the record has to be changed here too.
    EXPECT_EQ(keys, (std::vector<std::string>{"nick", "level", "experience", "currentcat", "currentskin", "hr", "hsr",
                                              "v", "k", "kd", "wl", "a", "cats", "skin"}));
    // The 26 letters set above are cut to 20.
    EXPECT_EQ(record["nick"].get<std::string>().size(), 20u);
    EXPECT_EQ(record["currentcat"], "Bomber");
    EXPECT_EQ(record["hr"], 90);
    EXPECT_DOUBLE_EQ(record["kd"].get<double>(), 2.33);
    EXPECT_DOUBLE_EQ(record["wl"].get<double>(), 2.0);  // no battles: the victories
    EXPECT_EQ(record["cats"][0], Json({{"i", kCat}, {"l", 3}, {"t", 0}, {"r", 1}}));
    // a nickname is chosen when there is none
    Testing::TestWorld world;
    SetUp();
    const auto& names = Info::DefaultNicknames();
    EXPECT_NE(std::find(names.begin(), names.end(), Info::Nickname()), names.end());
    EXPECT_TRUE(Info::HasNickname());
    // nothing is sent or held without a ready socket
    Info::Upload(true);
    EXPECT_TRUE(Info::PendingUploads().empty());
}

namespace {

// Uploads against the local game server, signed in as "p1".
class PlayerInfoServerTest : public PlayerInfoTest {
protected:
    // The order counts: the socket must be open before the authorisation and the first changes,
    // since uploads are dropped without it. A failed ASSERT in SetUp keeps the test body from
    // running.
    void SetUp() override {
        PlayerInfoTest::SetUp();
        ASSERT_TRUE(server.Running());
        socket = &WebSocketManager::EnsureInstance();
        socket->SetUrl(server.Url() + "/?player_id=p1");
        socket->Connect();
        ASSERT_TRUE(Until([&] { return socket->IsOpen(); }));
        synchronized = false;  // no first upload until a test says so
        AuthorizationState::Current().EnterAuthorized();
        Give(kCat);
        Info::SetNickname("Tom");
        // Waits until uploads caused by the set-up itself are answered, so that they do not mix
        // with those a test counts.
        ASSERT_TRUE(Settled());
    }
    bool Until(const std::function<bool()>& pred) { return Testing::StepRealtimeUntil(tw, pred); }
    // An upload stays in the pending list until its reply has been handled, so an empty list means
    // that the saved copy is up to date as well.
    bool Settled() {
        return Until([] { return Info::PendingUploads().empty(); });
    }
    // The uploads the server has reported; every earlier report is read once a command is answered.
    std::vector<Json> Sent() {
        EXPECT_TRUE(server.Command(Json{{"cmd", "report"}, {"on", true}}));
        return server.Events("update_player");
    }
    // Gives a null value when the server has reported no upload yet.
    Json LastSent() {
        const auto all = Sent();
        return all.empty() ? Json() : all.back()["data"];
    }
    // Asks the server for the player's stored record, waits for the report and takes the newest
    // one, so the result is the server's view and not the client's.
    Json Record() {
        server.Command(Json{{"cmd", "slots_get"}, {"player", "p1"}});
        auto r = server.WaitReport([](const Json& j) { return j["type"] == "slots"; });
        return server.Reports("slots").back()["record"];
    }

    // No sign-in here: the connection is the player its handshake names, a fallback for tests only.
    Testing::DevServer server{std::vector<std::string>{"--handshake-player"}};
    WebSocketManager* socket = nullptr;
};

}  // namespace

TEST_F(PlayerInfoServerTest, FullAndChangedUploads) {
    Info::Upload(true);
    ASSERT_EQ(Info::PendingUploads().size(), 1u);
    ASSERT_TRUE(Settled());
    const Json record = Record();
    EXPECT_EQ(record["currentcat"], "Bomber");
    // The two entries are the one cat given in SetUp and the total under id 0.
    EXPECT_EQ(record["cats"].size(), 2u);
    EXPECT_EQ(Info::SavedCopy().AsTextKeyed()["currentcat"], "Bomber");

    // a change sends only what differs, plus the cats
    const size_t sent = Sent().size();
    Info::SetAvatar(4);
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Sent().size(), sent + 1);
    const nlohmann::json changed = LastSent();
    EXPECT_EQ(changed.size(), 4u);  // "a", "cats" and the socket's req_id and sid
    EXPECT_EQ(changed["a"], 4);
    EXPECT_TRUE(changed.contains("cats"));
    EXPECT_EQ(Record()["a"], 4);

    // a refused upload drops the pending ones and reloads the saved copy: the next carries it again
    ASSERT_TRUE(server.Command(Json{{"cmd", "slots_reply"}, {"event", "update_player"}, {"data", {{"err_code", 1}}}}));
    Info::SetAvatar(6);
    ASSERT_TRUE(Settled());
    // The player's avatar is 6 by now, but the saved copy still holds the 4 the server accepted,
    // so the next difference contains the 6 again.
    EXPECT_EQ(Info::SavedCopy().AsTextKeyed()["a"], 4);
    Info::Upload(false);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(LastSent()["a"], 6);
    EXPECT_EQ(Info::SavedCopy().AsTextKeyed()["a"], 6);
}

TEST_F(PlayerInfoServerTest, FirstUploadWaitsForTheSynchronisedSignIn) {
    // A full upload first puts the whole record into the saved copy; without it the later
    // difference could still contain "nick".
    Info::Upload(true);
    ASSERT_TRUE(Settled());
    const size_t sent = Sent().size();
    // a returning player's first upload is the changes only
    AuthorizationState::Current().EnterAuthorized();
    AuthorizationState::Current().EnterAuthorized();  // a second authorisation restarts the wait
    // Time passes with the sign-in not yet synchronised, to show that authorisation alone sends
    // nothing.
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(100));
    EXPECT_EQ(Sent().size(), sent);
    synchronized = true;
    // Two authorisations lead to one upload, so the count goes up by one and not by two.
    ASSERT_TRUE(Until([&] { return server.CountEvents("update_player") == sent + 1; }));
    EXPECT_FALSE(LastSent().contains("nick"));
    ASSERT_TRUE(Settled());
    // a new player's first upload is the whole record
    Info::SetNewPlayer(true);
    AuthorizationState::Current().EnterAuthorized();
    ASSERT_TRUE(Until([&] { return server.CountEvents("update_player") == sent + 2; }));
    EXPECT_TRUE(LastSent().contains("nick"));
    // The extra wait would reveal a late second upload; the count has to stay at two more than at
    // the start.
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(100));
    EXPECT_EQ(Sent().size(), sent + 2);
}
