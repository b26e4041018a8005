/*
 * Checks how bots are given ids, teams, nicknames, characters and skins when a match is filled.
 * The manager's links are replaced with lambdas holding fixed data, and the one that would create
 * a networked player records its arguments instead. Each test makes a manager, spawns bots and
 * reads the records in order of creation. Draws are random, so the checks use rules that hold for
 * any draw, or chances of 0 and 100.
 */
#include <gtest/gtest.h>

#include <set>

#include "bots/InGameBotsManager.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

using BotAI::InGameBotsManager;

namespace {

struct Created {
    bool bot = false;
    std::string id, nickname, character, skin;
    int32_t team = 0;
};

// A manager whose room objects are recorded instead of created.
class InGameBotsManagerTest : public ::testing::Test {
  protected:
    InGameBotsManager& Make(std::vector<std::string> characters, int32_t chance = 0, int32_t percent = 0,
                            int32_t battles = 0) {
        // Makes the test world the current one for the calls below. Spawning needs the same scope,
        // so Spawn opens its own.
        Engine::World::Scope s(w.world());
        auto* m = w.world().CreateGameObject("Bots")->AddComponent<InGameBotsManager>();
        m->links.battlesCount = [battles] { return battles; };
        m->links.charactersFor = [characters](int32_t) { return characters; };
        m->links.skinChanceFor = [chance, percent](int32_t, int32_t& p) {
            p = percent;
            return chance;
        };
        m->links.enabledCharacters = [] { return std::vector<std::string>{"Fallback"}; };
        // One skin per character, never empty, so an empty skin in a record means that the bot was
        // given none.
        m->links.skinsOf = [](const std::string& c) { return std::vector<std::string>{c + "Skin"}; };
        m->links.instantiateRoomObject = [this](const std::string& prefab, Realtime::RealtimeList d) {
            EXPECT_EQ(prefab, "Player");
            // Leaves the lambda on a mismatch, so the indexing below never runs past a short list.
            ASSERT_EQ(d.size(), 6u);
            // The sent order is flag, id, team, nickname, character, skin. Created keeps the team
            // last, which is why index 2 is read at the end.
            created.push_back({d[0].AsBool(), d[1].AsString(), d[3].AsString(), d[4].AsString(),
                               d[5].AsString(), d[2].AsInt32()});
        };
        return *m;
    }
    void Spawn(InGameBotsManager& m, int32_t count) {
        Engine::World::Scope s(w.world());
        std::vector<int32_t> teams;
        // Teams start at 10 so that a team number cannot be mistaken for the bot's index.
        for (int32_t i = 0; i < count; ++i) teams.push_back(10 + i);
        m.SpawnBots(count, teams);
    }
    size_t Skinned() const {
        return static_cast<size_t>(
            std::count_if(created.begin(), created.end(), [](const Created& c) { return !c.skin.empty(); }));
    }
    Testing::TestWorld w;
    std::vector<Created> created;
};

TEST_F(InGameBotsManagerTest, EachBotCarriesItsFlagIdTeamNicknameAndACharacterOfTheBand) {
    InGameBotsManager& m = Make({"A", "B", "C"});
    Spawn(m, 2);
    ASSERT_EQ(created.size(), 2u);
    const std::set<std::string> nicknames(InGameBotsManager::BotNicknames.begin(),
                                          InGameBotsManager::BotNicknames.end());
    // The set drops repeats, so this also proves that the 72 names differ from each other.
    EXPECT_EQ(nicknames.size(), 72u);
    for (size_t i = 0; i < created.size(); ++i) {
        const Created& c = created[i];
        EXPECT_TRUE(c.bot);
        EXPECT_EQ(c.id, "Bot" + std::to_string(i));
        EXPECT_EQ(c.team, int32_t(10 + i));
        EXPECT_EQ(nicknames.count(c.nickname), 1u) << c.nickname;
        EXPECT_TRUE(c.character == "A" || c.character == "B" || c.character == "C") << c.character;
        EXPECT_EQ(c.skin, "");
    }
    // Two bots are fewer than the three characters, so they must differ.
    EXPECT_NE(created[0].character, created[1].character);
    EXPECT_NE(created[0].nickname, created[1].nickname);
}

TEST_F(InGameBotsManagerTest, FewerBotsThanCharactersNeverRepeatOtherwiseNeverThePreviousOne) {
    for (int round = 0; round < 20; ++round) {
        created.clear();
        std::vector<std::string> ten, nine;
        for (int i = 0; i < 10; ++i) ten.push_back("C" + std::to_string(i));
        nine.assign(ten.begin(), ten.begin() + 9);
        // Nine bots for ten characters means no repeats at all. With nine characters the count is
        // no longer smaller, and only neighbours are required to differ.
        Spawn(Make(ten), 9);
        std::set<std::string> distinct;
        for (const auto& c : created) distinct.insert(c.character);
        EXPECT_EQ(distinct.size(), 9u);
        created.clear();
        Spawn(Make(nine), 9);
        for (size_t i = 1; i < created.size(); ++i) EXPECT_NE(created[i].character, created[i - 1].character);
    }
}

TEST_F(InGameBotsManagerTest, TheSkinShareAllowsAtLeastOneSkinnedBot) {
    struct Case {
        int32_t chance, percent, count;
        size_t skinned;
    };
    // The share is a cap: 10 % of 5 bots is half a bot and still allows one, and 30 % of 10 allows
    // three. A share of 0 allows none even at a chance of 100, so the minimum of one needs a share
    // above zero.
    const Case cases[] = {{100, 10, 5, 1}, {100, 30, 10, 3}, {0, 30, 10, 0}, {100, 0, 10, 0}};
    for (const Case& c : cases) {
        created.clear();
        Spawn(Make({"A", "B"}, c.chance, c.percent), c.count);
        EXPECT_EQ(Skinned(), c.skinned) << c.chance << " " << c.percent << " " << c.count;
    }
}

TEST_F(InGameBotsManagerTest, AnEmptyBandFallsBackToTheDeveloperCharactersWithTheLoggedError) {
    Spawn(Make({}), 2);
    EXPECT_TRUE(w.HasLine("Что-то пошло не так в выборе персов для ботов"));
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0].character, "Fallback");
    // The fallback list has a single name, so the rule against repeating the previous character
    // has to give way.
    EXPECT_EQ(created[1].character, "Fallback");
}

TEST_F(InGameBotsManagerTest, BotsPastTheNicknameTableReuseTheLastShuffledName) {
    Spawn(Make({"A"}), 80);
    ASSERT_EQ(created.size(), 80u);
    // The names run out at index 71, and the bots from 72 to 79 share the name of that last one.
    for (size_t i = 72; i < 80; ++i) EXPECT_EQ(created[i].nickname, created[71].nickname) << i;
}

TEST_F(InGameBotsManagerTest, BotsWithoutATeamNumberAreNotCreated) {
    InGameBotsManager& m = Make({"A", "B"});
    Engine::World::Scope s(w.world());
    // The team list sets the limit: three bots asked for with one team give one bot and a log
    // line, not a read past the end of the list.
    m.SpawnBots(3, {1});
    EXPECT_EQ(created.size(), 1u);
    EXPECT_TRUE(w.HasLineContaining("SpawnBots: 3 bots, 1 teams"));
}

TEST_F(InGameBotsManagerTest, ANewbieHasPlayedFewerThanThreeBattles) {
    // The limit is exclusive, 2 battles count as a newbie and 3 do not. The empty character list
    // plays no part, as nothing is spawned.
    for (auto [battles, newbie] : {std::pair{0, true}, {2, true}, {3, false}, {10, false}}) {
        EXPECT_EQ(Make({}, 0, 0, battles).IsNewbie(), newbie) << battles;
    }
}

}  // namespace
