/*
 * Checks the two settings tables behind the bots: behaviour settings with chances per level, and
 * the bands that pick characters and skins by battles played. Both are parsed from JSON written in
 * the tests, so each case shows the input beside the result. Bad or missing input does not stop
 * loading: the problem is logged and a default, the first entry or an empty result is used
 * instead. The test world is created first in these cases, and it also collects the log lines that
 * are checked.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bots/BotAISettings.h"
#include "bots/BotsCharactersForBattles.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "support/TestWorld.h"

using BotAI::BotAISettings;
using BotAI::BotsCharactersForBattles;
using Quillory::Match::GameMode;
using Quillory::Match::PickableType;

TEST(BotAISettingsTest, ComparePickableTypesOrdersGemsThenHealthPacksThenDamagePacks) {
    struct Case {
        PickableType a, b;
        int expected;
    };
    // A negative result puts the first type earlier. Zero does not mean the same type: the two
    // kinds of health pack tie, and so does a pair with a type outside the ranking, such as a gem
    // and an ability.
    const Case cases[] = {
        {PickableType::Gem, PickableType::Gem, 0},
        {PickableType::Gem, PickableType::HealthPack, -1},
        {PickableType::Gem, PickableType::DamagePack, -1},
        {PickableType::Gem, PickableType::HealthPackFromPlayer, -1},
        {PickableType::HealthPack, PickableType::Gem, 1},
        {PickableType::HealthPack, PickableType::HealthPack, 0},
        {PickableType::HealthPack, PickableType::DamagePack, -1},
        {PickableType::HealthPack, PickableType::HealthPackFromPlayer, 0},
        {PickableType::HealthPackFromPlayer, PickableType::DamagePack, -1},
        {PickableType::DamagePack, PickableType::Gem, 1},
        {PickableType::DamagePack, PickableType::HealthPackFromPlayer, 1},
        {PickableType::DamagePack, PickableType::DamagePack, 0},
        {PickableType::DamagePack, PickableType::AbilityCommon, 0},
        {PickableType::GemTutor, PickableType::HealthPack, 0},
        {PickableType::Gem, PickableType::AbilityLegendary, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BotAISettings::ComparePickableTypes(c.a, c.b), c.expected)
            << static_cast<int>(c.a) << " vs " << static_cast<int>(c.b);
    }
}

TEST(BotAISettingsTest, LevelsFallBackToLevelOneAndAnEmptyTableToTheClassDefaults) {
    Testing::TestWorld w;
    const auto doc = Engine::Json::parse(R"({
        "battleRoyaleSettings": {"minRetreatDistance": 7, "minDelayForExitSkirmish": 0.5},
        "brFieldsAiLevelChances": [{"joinFight": 40, "minSqrDistanceToReactZone": 9}],
        "ggFieldsAiLevelChances": [{"joinFight": 10}, {"joinFight": 20, "goToAttackPoint": 70}]
    })");
    auto s = BotAISettings::FromJson(doc);
    // Level 2 of a one-entry table is level 1's entry; a missing field keeps its default.
    EXPECT_EQ(s->BattleRoyaleLevel(2).joinFight, 40);
    // Compares addresses, so the fallback must return the level 1 entry itself and not an equal
    // copy.
    EXPECT_EQ(&s->BattleRoyaleLevel(2), &s->BattleRoyaleLevel(1));
    EXPECT_FLOAT_EQ(s->BattleRoyaleLevel(1).minSqrDistanceToReactZone, 9);
    EXPECT_FLOAT_EQ(s->BattleRoyaleLevel(1).healthPackSqrDistanceToGo, 200);
    EXPECT_EQ(s->GemsGrabLevel(2).goToAttackPoint, 70);
    // A level past the end goes back to the first entry and not to the nearest: level 7 of two
    // gives 10, not 20.
    EXPECT_EQ(s->GemsGrabLevel(7).joinFight, 10);
    // No tutorial levels at all: the class defaults, not a failed lookup.
    EXPECT_EQ(s->TutorialLevel(1).joinFight, 0);
    EXPECT_FLOAT_EQ(s->TutorialLevel(3).maxChasingEnemyTimer, 6);

    // The common class by mode, the mode fields and the common defaults kept.
    EXPECT_FLOAT_EQ(s->CommonSettings(GameMode::BattleRoyaleTraining).minRetreatDistance, 7);
    EXPECT_FLOAT_EQ(s->CommonSettings(GameMode::BattleRoyale).maxRetreatDistance, 10);
    EXPECT_FLOAT_EQ(s->battleRoyaleSettings.minDelayForExitSkirmish, 0.5f);
    EXPECT_EQ(&s->CommonSettings(GameMode::FirstStepsTutorial), &s->firstTutorialSettings);
    EXPECT_EQ(&s->CommonSettings(GameMode::GemsGrab), &s->gemsGrabSettings);
    // Deathmatch has no settings of its own here and gets the gem-grab object.
    EXPECT_EQ(&s->CommonSettings(GameMode::Deathmatch), &s->gemsGrabSettings);
    EXPECT_FLOAT_EQ(s->gemsGrabSettings.maxSqrDistanceToDodjeOnPreshoot, 130);
}

TEST(BotAISettingsTest, AFieldOfTheWrongTypeIsLoggedAndKeepsItsDefault) {
    Testing::TestWorld w;
    auto s = BotAISettings::FromJson(Engine::Json::parse(
        R"({"gemsGrabSettings": {"minPointsInPath": "two"}, "brFieldsAiLevelChances": [7, {"goForBonus": 1.5}]})"));
    EXPECT_EQ(s->gemsGrabSettings.minPointsInPath, 1);
    // The 7 is not an object, yet it keeps its place as a level of defaults. Dropping it would
    // move the next entry down from level 2 to level 1.
    ASSERT_EQ(s->brFieldsAiLevelChances.size(), 2u);
    // 1.5 is rejected and not cut to 1, so the default 0 stays.
    EXPECT_EQ(s->BattleRoyaleLevel(2).goForBonus, 0);
    EXPECT_TRUE(w.HasLineContaining("\"minPointsInPath\" is not an integer"));
    EXPECT_TRUE(w.HasLineContaining("\"goForBonus\" is not an integer"));
    EXPECT_TRUE(w.HasLineContaining("a level of \"brFieldsAiLevelChances\" is not an object"));
}

TEST(BotAISettingsTest, AMissingAssetGivesTheDefaultsOnce) {
    Testing::TestWorld w;
    // Points at a folder that is expected not to exist. This has to happen before the first
    // Instance call, which does the loading.
    w.world().resources().SetDataRoot(std::filesystem::temp_directory_path() / "no-bot-assets");
    BotAISettings& s = BotAISettings::Instance();
    EXPECT_EQ(&BotAISettings::Instance(), &s);
    EXPECT_FLOAT_EQ(s.CommonSettings(GameMode::BattleRoyale).dodgingTime, 1);
    EXPECT_EQ(s.BattleRoyaleLevel(2).followTarget, 0);
    // Two calls to Instance leave one error, so the failed load is not tried again.
    EXPECT_EQ(w.CountContaining(Engine::LogType::Error, "can't load \"BotAISettings\""), 1);
}

TEST(BotsCharactersForBattlesTest, OnlyTheFirstBandIsConsulted) {
    Testing::TestWorld w;
    auto bands = BotsCharactersForBattles::FromJson(Engine::Json::parse(R"({"charactersByBattles": [
        {"battles": 3, "characters": ["Archer", "Bomber"], "percentOfMaxSkinsForBots": 50, "chanceOfSkinOnBot": 30},
        {"battles": 20, "characters": ["Sam"], "percentOfMaxSkinsForBots": 90, "chanceOfSkinOnBot": 80}]})"));
    // Starts at a value no band gives, which shows that the call writes it. It is written on a
    // miss too, as 0.
    int32_t percent = -1;
    EXPECT_EQ(bands->CharactersFor(2), (std::vector<std::string>{"Archer", "Bomber"}));
    EXPECT_EQ(bands->SkinChanceFor(2, percent), 30);
    EXPECT_EQ(percent, 50);
    // The bound is exclusive, so 3 battles already miss the first band. 10 lies below the second
    // band's bound of 20 and still gets nothing, because the search does not go on to later bands.
    for (int32_t battles : {3, 10, 25}) {
        EXPECT_TRUE(bands->CharactersFor(battles).empty()) << battles;
        EXPECT_EQ(bands->SkinChanceFor(battles, percent), 0) << battles;
        EXPECT_EQ(percent, 0) << battles;
    }
}

TEST(BotsCharactersForBattlesTest, ADuplicateBoundIsLoggedAndTheFirstBandKeptAndNoBandsGiveNothing) {
    Testing::TestWorld w;
    // The order is bound, characters and the two skin numbers. After the clash only the first band
    // is left, so 1 battle gives Archer and Sam is dropped.
    auto bands = BotsCharactersForBattles::FromBands({{5, {"Archer"}, 0, 0}, {5, {"Sam"}, 100, 100}});
    EXPECT_EQ(bands->CharactersFor(1), (std::vector<std::string>{"Archer"}));
    ASSERT_EQ(bands->charactersByBattles.size(), 1u);
    EXPECT_TRUE(w.HasLineContaining("two bands with the bound 5"));

    // No bands at all behaves like a miss: an empty list, a chance of 0 and a percent reset to 0.
    auto none = BotsCharactersForBattles::FromBands({});
    int32_t percent = -1;
    EXPECT_TRUE(none->CharactersFor(0).empty());
    EXPECT_EQ(none->SkinChanceFor(0, percent), 0);
    EXPECT_EQ(percent, 0);
}
