/*
 * Checks what a chest gives and how its history advances, from parsing the settings up to the
 * manager that takes and returns JSON text. Calc bundles a small settings document, the
 * calculation and a scripted random source, so that draws are predictable and expected counts can
 * be worked out by hand. A run changes the history passed to it, and that history in turn shifts
 * the chances and selects the rules for the first chests. Tests that want the ordinary rules
 * therefore start with some chests already opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>

#include "economy/chests/ChestOpensHistory.h"
#include "economy/chests/ChestRewardCalculation.h"
#include "economy/chests/ChestsRewardManager.h"
#include "support/TestWorld.h"

using namespace Quillory;
using Engine::Json;

namespace {

// Draws scripted values (folded into the asked range), then the range's low end.
class ScriptedRandom : public Core::RandomSource {
public:
    std::deque<int32_t> values;
    // The result runs from lo up to but not including hi: with 4 and 9 a scripted 3 gives 7. An
    // empty range returns lo without using up a scripted value, which also avoids a modulo by
    // zero.
    int32_t Range(int32_t lo, int32_t hi) override {
        if (hi <= lo) return lo;
        if (values.empty()) return lo;
        const int32_t v = values.front();
        values.pop_front();
        return lo + v % (hi - lo);
    }
};

// Common: coins only; Epic: a new epic character; Legendary: cards.
Json RewardDoc() {
    // Chances 0.7, 0.2 and 0.1 become weights 7000, 2000 and 1000. With no scripted values the low
    // end of a count range is drawn, so Common coins give 10, Epic coins 100 and a card pack 1.
    return Json::parse(R"({
      "commonParameters": {"smallChestCardPacksCount": 2, "smallChestCatsCount": 2, "smallChestsInBig": 4,
                           "bigChestCardPacksCount": 3, "bigChestCatsCount": 3, "smallChestsInMega": 6,
                           "megaChestCardPacksCount": 4, "megaChestCatsCount": 3},
      "smallChestDropVarieties": {
        "Common": {"dropRarity": "Common", "dropChance": 0.7, "dropType": ["Coins"]},
        "Epic": {"dropRarity": "Epic", "dropChance": 0.2, "dropType": ["EpicCat"]},
        "Legendary": {"dropRarity": "Rare", "dropChance": 0.1, "dropType": ["Cards"]}},
      "coinsDropVarieties": {
        "Common": {"dropChance": 1.0, "minCount": 10, "maxCount": 11},
        "Epic": {"dropChance": 0.0, "minCount": 100, "maxCount": 101}},
      "cardsDropVarieties": {"Common": {"dropChance": 1.0, "minCount": 1, "maxCount": 2}},
      "bonusDropVarieties": {"Common": {"dropChance": 1.0, "bonusType": "Ability", "minCount": 1, "maxCount": 2}},
      "levelBonusRewards": {"1": {"coinsBonus": 5, "cardsBonus": 0}}
    })");
}

struct Calc {
    ChestsRewardCalculationConfigsManager config;
    ChestRewardCalculation calc;
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    Calc() {
        config.SetUpChestsRewardConfig(RewardDoc().dump());
        // Three chests without a character add a growth entry. Fractions are scaled by 10000, so
        // the growth weighs 50 and the decreases 100.
        config.SetUpChestChancesChangerConfig(R"({"chestChancesChanger": {"chestsOpenToChangeLegChance": 3,
            "growthValueFromSmall": 0.005, "decreaseFromRare": 0.01, "decreaseFromSuperRare": 0.01,
            "decreaseFromEpic": 0.01, "decreaseFromMythic": 0.01, "reducePercentFromLeg": 0.5}})");
        config.SetUpAvaliableCatsForDropConfig(R"({"avaliableCatsForDrop": {"10002": "Epic", "10003": "Epic",
            "10004": "Legendary", "10005": "Legendary"}})");
        calc.SetRandom(random);
    }
    // Forces one variety for every small chest by keeping only it.
    void Only(DropRarity rarity) {
        for (auto it = config.smallChestDropVarieties.begin(); it != config.smallChestDropVarieties.end();) {
            it = it->first == rarity ? std::next(it) : config.smallChestDropVarieties.erase(it);
        }
        // Summed again because the total still includes the erased varieties, and a draw against
        // it could fall outside what is left.
        config.smallChestDropVarietiesTotalWeight = 0;
        for (const auto& [r, v] : config.smallChestDropVarieties) config.smallChestDropVarietiesTotalWeight += v.Weight();
    }
    ChestReward Run(ChestOpensHistory& h, std::vector<CatConfig> cats, int32_t smallChests = 1, int32_t packs = 2,
                    int32_t catsCount = 2, std::vector<int32_t> owned = {}) {
        // A copy, so the config's own sets stay as they were set up whatever the run does to its
        // argument.
        auto available = config.avaliableCatsForDrop;
        // Cards needed at levels 1 to 3, 60 in all from level 1; the 0 at level 4 means nothing
        // more is needed.
        ChestRewardCalculation::CardsToUpgrade cards{{1, 10}, {2, 20}, {3, 30}, {4, 0}};
        // Characters with a config count as owned too; the owned argument adds those without one.
        for (const auto& c : cats) owned.push_back(c.catId);
        return calc.GetReward(h, config, available, cats, owned, &cards, 1, packs, smallChests, catsCount);
    }
};

}  // namespace

TEST(ChestConfigs, SetUpKeepsOrderTotalsAndTheKeysRarity) {
    ChestsRewardCalculationConfigsManager c;
    c.SetUpChestsRewardConfig(RewardDoc().dump());
    EXPECT_EQ(c.smallChestDropVarietiesTotalWeight, 10000);
    ASSERT_TRUE(c.smallChestDropVarieties.count(DropRarity::Legendary));
    // The map key decides the rarity, although the entry itself says Rare.
    EXPECT_EQ(c.smallChestDropVarieties.at(DropRarity::Legendary).dropRarity, DropRarity::Legendary);
    EXPECT_EQ(c.commonParameters.smallChestsInBig, 4);
    EXPECT_EQ(c.GetLevelBonus(1).coinsBonus, 5);
    EXPECT_EQ(c.GetLevelBonus(7).coinsBonus, 0);

    // Weights are truncated in one float width: 0.333 is 3330, three of them 9990.
    c.SetUpChestsRewardConfig(R"({"smallChestDropVarieties": {"Common": {"dropChance": 0.333},
        "Rare": {"dropChance": 0.333}, "Epic": {"dropChance": 0.333}}})");
    EXPECT_EQ(c.smallChestDropVarietiesTotalWeight, 9990);

    // A document that does not parse leaves what was set up.
    EXPECT_ANY_THROW(c.SetUpChestsRewardConfig(R"({"smallChestDropVarieties": {"Nope": {"dropChance": 1}}})"));
    // An unknown rarity name and broken JSON are two separate ways to fail, and both keep the
    // 9990.
    EXPECT_ANY_THROW(c.SetUpChestsRewardConfig("{"));
    EXPECT_EQ(c.smallChestDropVarietiesTotalWeight, 9990);

    // Rarities are read by name or by number, 3 being Epic, and the id-to-rarity map is turned
    // into a list of ids per rarity.
    c.SetUpAvaliableCatsForDropConfig(R"({"avaliableCatsForDrop": {"10002": "Epic", "10003": 3}})");
    EXPECT_EQ(c.avaliableCatsForDrop.at(DropRarity::Epic), (std::vector<int32_t>{10002, 10003}));
    c.SetUpChestRewardsSequenceConfig(R"({"chestsRewardsSequence": {"1": "Epic", "2": "Common"}})");
    EXPECT_EQ(c.chestsRewardsSequence.at(2), DropRarity::Common);
}

TEST(ChestHistory, ParsesTheStoredForm) {
    struct Case {
        const char* stored;
        bool ok;
        int32_t total, current;
        std::vector<int32_t> sequence;
    };
    const Case cases[] = {
        {"{}", true, 0, 0, {}},
        {R"({"tco":[5],"sccc":[3]})", true, 5, 3, {}},
        {R"({"tco":[12],"os":[0,3,0],"sccc":[2]})", true, 12, 2, {0, 3, 0}},
        {R"({"tco":7,"os":[1],"x":[9]})", true, 0, 0, {1}},         // not a list: skipped
        {R"({"tco":[],"sccc":[],"os":[]})", true, 0, 0, {}},        // empty lists read as absent
        {R"({"tco":[4],"os":["a"]})", false, 0, 0, {}},              // refused, not a zero history to save
    };
    for (const auto& c : cases) {
        ChestOpensHistory h;
        // A failed parse leaves the object at its zeros, even though a valid tco stood before the
        // bad list: the total of 4 is not kept.
        EXPECT_EQ(h.Parse(Json::parse(c.stored)), c.ok) << c.stored;
        EXPECT_EQ(h.totalChestsOpened, c.total) << c.stored;
        EXPECT_EQ(h.smallChestsCurrentCount, c.current) << c.stored;
        EXPECT_EQ(h.listIssuingSequence, c.sequence) << c.stored;
    }
}

TEST(ChestCalculation, HistoryAdvancesPerSmallChest) {
    Calc t;
    t.Only(DropRarity::Common);
    ChestOpensHistory h;
    h.totalChestsOpened = 10;
    // The third chest reaches the threshold of 3, writes a 0 and resets the count; the fourth
    // leaves it at 1.
    t.Run(h, {}, 4);
    EXPECT_EQ(h.totalChestsOpened, 14);
    // Three chests without a character record a growth entry and restart the count.
    EXPECT_EQ(h.listIssuingSequence, (std::vector<int32_t>{0}));
    EXPECT_EQ(h.smallChestsCurrentCount, 1);

    // A chest with an epic character appends its rarity and leaves the count alone.
    Calc e;
    e.Only(DropRarity::Epic);
    ChestOpensHistory h2;
    h2.totalChestsOpened = 3;
    // One below the threshold, so a chest wrongly counted as having no character would write a
    // growth entry.
    h2.smallChestsCurrentCount = 2;
    auto reward = e.Run(h2, {});
    EXPECT_EQ(h2.listIssuingSequence, (std::vector<int32_t>{3}));
    EXPECT_EQ(h2.smallChestsCurrentCount, 2);
    // Owner 0, type 2, id 10002: with an empty script the first epic in the list is drawn.
    EXPECT_EQ(reward.CountOf(0, 2, 10002), 1);
    EXPECT_EQ(reward.issueHistory.totalChestsOpened, 4);
}

TEST(ChestCalculation, FirstChestCoinsComeFromTheEpicVariety) {
    Calc t;
    t.Only(DropRarity::Common);
    ChestOpensHistory first;
    EXPECT_EQ(t.Run(first, {}).CountOf(0, 1, 1001), 105);  // 100 and the level bonus
    ChestOpensHistory later;
    // Past the first chest the weighted draw applies, and Epic coins have weight 0: 10 + 5 = 15.
    later.totalChestsOpened = 5;
    EXPECT_EQ(t.Run(later, {}).CountOf(0, 1, 1001), 15);
    // Without an epic coins variety the first chest draws by weight (after the log).
    t.config.coinsDropVarieties.erase(DropRarity::Epic);
    ChestOpensHistory again;
    EXPECT_EQ(t.Run(again, {}).CountOf(0, 1, 1001), 15);
}

TEST(ChestCalculation, CardsGoToCharactersStillShortOfThem) {
    // Every character at the top level: no cards, the rest is still given.
    {
        Calc t;
        t.Only(DropRarity::Legendary);
        // Coins follow the cards in the same chest, which shows that a card drop without receivers
        // does not end it.
        t.config.smallChestDropVarieties.at(DropRarity::Legendary).dropType = {DropType::Cards, DropType::Coins};
        ChestOpensHistory h;
        h.totalChestsOpened = 5;
        // 10002 is at level 4, which asks for 0 cards, and 10003 holds all 30 that level 3 asks
        // for.
        auto r = t.Run(h, {{10002, 4, 1, 0, 0}, {10003, 3, 1, 30, 0}});
        EXPECT_EQ(r.items.count(10002) + r.items.count(10003), 0u);
        EXPECT_EQ(r.CountOf(0, 1, 1001), 15);
    }
    // Three characters and seven packs of one card: positions 0, 1, 2, 1, 2, 2, 0.
    {
        Calc t;
        t.Only(DropRarity::Legendary);
        ChestOpensHistory h;
        h.totalChestsOpened = 5;
        auto r = t.Run(h, {{10002, 1, 1, 0, 0}, {10003, 1, 1, 0, 0}, {10004, 1, 1, 0, 0}}, 1, 7, 3);
        std::vector<int32_t> totals{r.CountOf(10002, 4, 2004), r.CountOf(10003, 4, 2004), r.CountOf(10004, 4, 2004)};
        // By position the packs come to 2, 2 and 3; sorting leaves open which character stands at
        // which position.
        std::sort(totals.begin(), totals.end());
        EXPECT_EQ(totals, (std::vector<int32_t>{2, 2, 3}));
    }
    // Each character's total is capped by what it still needs (level 3 with 59 of 60 cards: 1).
    {
        Calc t;
        t.Only(DropRarity::Legendary);
        ChestOpensHistory h;
        h.totalChestsOpened = 5;
        // From level 1 the need is 10 + 20 + 30 = 60; with 59 held, five packs still come to 1
        // card.
        auto r = t.Run(h, {{10002, 1, 1, 59, 0}}, 1, 5, 1);
        EXPECT_EQ(r.CountOf(10002, 4, 2004), 1);
    }
    // The first chest gives the starting character its cards, capped, and collects no pack.
    {
        Calc t;
        t.Only(DropRarity::Legendary);
        ChestOpensHistory h;
        // 9002 needs 60 - 40 = 20 more, which limits its starting cards; the other character gets
        // none.
        auto r = t.Run(h, {{9002, 1, 1, 40, 0}, {10002, 1, 1, 0, 0}});
        EXPECT_EQ(r.CountOf(9002, 4, 2004), 20);
        EXPECT_EQ(r.CountOf(10002, 4, 2004), 0);
        // The second chest: another character gets 4 to 8 cards first.
        ChestOpensHistory second;
        second.totalChestsOpened = 1;
        // The 3 is added to the low end of 4, giving the 7 cards expected below.
        t.random->values = {0, 0, 3};  // the variety draw, the receiver, its cards
        auto r2 = t.Run(second, {{9002, 1, 1, 0, 0}, {10002, 1, 1, 0, 0}});
        EXPECT_EQ(r2.CountOf(10002, 4, 2004), 7);
        EXPECT_EQ(r2.CountOf(9002, 4, 2004), 25);
    }
}

TEST(ChestCalculation, ChanceAdjustmentByHistoryAndOwnedRarities) {
    struct Case {
        const char* what;
        std::vector<int32_t> sequence;
        std::vector<int32_t> owned;
        bool noLegendary;
        int32_t common, epic, legendary;  // -1: removed
    };
    // Weights 7000 / 2000 / 1000; growth 50, epic decrease 100, legendary reduction half.
    const Case cases[] = {
        {"no history", {}, {}, false, 7000, 2000, 1000},
        {"two growths: legendary from its own weight", {0, 0}, {}, false, 6900, 2000, 2100},
        {"epic decreases", {3}, {}, false, 7100, 2000, 1900},
        // Growth twice (1100), half taken (550), one legendary of two counted: the last growth counts.
        {"[0, 0, 5] with two legendaries: the walk goes on", {0, 0, 5, 0}, {}, false, 7400, 2000, 1600},
        // Half of 1000 moves, the walk stops; the legendary variety then leaves (1500 shared 7:2).
        {"a legendary entry with none available stops the walk", {5, 0}, {}, true, 7500 + 1166, 2000 + 333, -1},
        {"every epic owned: its weight is shared by chance", {}, {10002, 10003}, false, 7000 + 1750, -1, 1000 + 250},
    };
    for (const auto& c : cases) {
        Calc t;
        std::vector<SmallChestDrop> working;
        // The adjustment works on a copy, so the config keeps its own weights.
        for (const auto& [r, v] : t.config.smallChestDropVarieties) working.push_back(v);
        ChestOpensHistory h;
        h.listIssuingSequence = c.sequence;
        auto available = t.config.avaliableCatsForDrop;
        // Without legendaries the entry 5 halves 1000 to 500 and ends the walk. Common is then
        // 7500 and Legendary 1500, and removing the latter gives Common 1500 * 7 / 9 = 1166 and
        // Epic 1500 * 2 / 9 = 333, rounded down.
        if (c.noLegendary) available.erase(DropRarity::Legendary);
        // The expected numbers follow a running value that starts at 1000. With a history,
        // Legendary gains that value and Common moves against its change. For [0, 0, 5, 0]: 1000 +
        // 50 + 50 = 1100, halved to 550, plus 50 is 600, so Legendary is 1000 + 600 = 1600 and
        // Common 7000 + 400 = 7400.
        t.calc.AdjustChances(working, t.config, available, {}, c.owned, h, 0, 2, 1000);
        auto weight = [&](DropRarity r) {
            for (const auto& v : working) {
                if (v.dropRarity == r) return v.Weight();
            }
            return -1;
        };
        EXPECT_EQ(weight(DropRarity::Common), c.common) << c.what;
        EXPECT_EQ(weight(DropRarity::Epic), c.epic) << c.what;
        EXPECT_EQ(weight(DropRarity::Legendary), c.legendary) << c.what;
    }
}

TEST(ChestCalculation, OwnedCharactersNeverDropAsNew) {
    Calc t;
    t.Only(DropRarity::Epic);
    for (int i = 0; i < 5; ++i) {
        ChestOpensHistory h;
        h.totalChestsOpened = 5;
        // A 1 would pick the second epic, 10003, if it were still in the pool; with one candidate
        // left it folds to the first.
        t.random->values = {1, 1, 1};
        auto r = t.Run(h, {}, 1, 2, 2, {10003});
        EXPECT_EQ(r.CountOf(0, 2, 10002), 1);
        EXPECT_EQ(r.CountOf(0, 2, 10003), 0);
    }
}

TEST(ChestCalculation, BonusesAndFailures) {
    {
        Calc t;
        t.Only(DropRarity::Common);
        t.config.smallChestDropVarieties.at(DropRarity::Common).dropType = {DropType::Bonus, DropType::Bonus};
        ChestOpensHistory h;
        // Two bonuses from one chest get separate names, numbered from 0.
        EXPECT_EQ(t.Run(h, {}).abilities, (std::vector<std::string>{"ability0", "ability1"}));
    }
    struct Failure {
        const char* what;
        void (*breakIt)(Calc&);
    };
    const Failure failures[] = {
        {"min above max", [](Calc& t) { t.config.coinsDropVarieties.at(DropRarity::Common).maxCount = 1; }},
        {"no variety weight at all", [](Calc& t) {
             t.config.coinsDropVarieties.clear();
             t.config.coinsDropVarietiesTotalWeight = 0;
         }},
        {"a forced chest without its entry", [](Calc& t) { t.config.chestsRewardsSequence = {{1, DropRarity::Epic}, {3, DropRarity::Epic}}; }},
        {"a character rarity with no table entry", [](Calc& t) {
             t.config.smallChestDropVarieties.at(DropRarity::Common).dropType = {DropType::MythicCat};
         }},
    };
    for (const auto& f : failures) {
        Calc t;
        t.Only(DropRarity::Common);
        f.breakIt(t);
        ChestOpensHistory h;
        // With one chest opened the next is number 2, absent from the forced sequence of 1 and 3.
        // It is also past the first-chest rule, under which coins come from the Epic variety and
        // the broken Common range would not be read.
        h.totalChestsOpened = 1;
        EXPECT_THROW(t.Run(h, {}), ChestCalculationError) << f.what;
    }
}

TEST(ChestsRewardManager, ItemsCharactersAndCopiedDropSets) {
    Testing::TestWorld tw;
    // The entry x is not a numeric owner and is skipped, whereas a non-numeric item id further
    // down refuses the whole text.
    auto parsed = ChestsRewardManager::ParseItems(Json::parse(R"({"0": {"2": {"9002": 1, "10002": 1}, "3": {"1003": 4}},
        "9002": {"3": {"6003": 2, "2003": 1}, "4": {"2004": 30, "1004": 5}}, "x": 3})"));
    ASSERT_TRUE(parsed);
    std::vector<CatConfig> cats;
    std::vector<int32_t> owned;
    int32_t level = 1;
    ChestsRewardManager::ExtractCharacters(*parsed, cats, owned, level);
    // The level is the count of item 1003 under owner 0. The character's cards are its type 4
    // counts added, 30 + 5 = 35.
    EXPECT_EQ(level, 4);
    EXPECT_EQ(owned, (std::vector<int32_t>{9002, 10002}));
    ASSERT_EQ(cats.size(), 1u);  // 10002 has no entry of its own
    EXPECT_EQ(cats[0].cards, 35);
    EXPECT_EQ(cats[0].level, 2);

    EXPECT_FALSE(ChestsRewardManager::ParseItems(Json::parse(R"({"0": {"2": {"cat": 1}}})")));
    std::vector<CatConfig> none;
    // 9002 has an entry here, but without the cards and the item 2003 it had above, and this
    // throws; a character with no entry at all is merely left out.
    EXPECT_THROW(ChestsRewardManager::ExtractCharacters(*ChestsRewardManager::ParseItems(
                                                            Json::parse(R"({"0": {"2": {"9002": 1}}, "9002": {"3": {"6003": 1}}})")),
                                                        none, owned, level),
                 ChestCalculationError);

    auto& m = ChestsRewardManager::Instance();
    m.SetUpChestsRewardConfig(RewardDoc().dump());
    m.SetUpAvaliableCatsForDropConfig(R"({"avaliableCatsForDrop": {"10002": "Epic", "10003": "Epic"}})");
    const auto before = m.chestSettingsConfig.avaliableCatsForDrop;
    // No owner 0: no characters, level 1; the chest still gives what it draws.
    auto text = m.GetRewardForBigChest(R"({"5": {"1": {"1": 1}}})", R"({"1":10,"2":20})", R"({"tco":[2]})");
    ASSERT_TRUE(text);
    const auto reward = ChestReward::FromJson(Json::parse(*text));
    EXPECT_EQ(reward.issueHistory.totalChestsOpened, 6);
    // Owning 10002 removes it from this computation's sets only.
    ASSERT_TRUE(m.GetRewardForSmallChest(R"({"0": {"2": {"10002": 1}}})", "{}", "{}"));
    EXPECT_EQ(m.chestSettingsConfig.avaliableCatsForDrop, before);
    // Bad inputs give no reward rather than a throw.
    EXPECT_FALSE(m.GetRewardForSmallChest("{", "{}", "{}"));
    // A history that Parse refuses also ends in no reward, so no zero count is handed back in its
    // place.
    EXPECT_FALSE(m.GetRewardForSmallChest("{}", "{}", R"({"os":["x"]})"));
}
