/*
 * Checks the table that maps a character and an ability to a behaviour class and a play-against
 * logic class. One test reads the shared instance; the other parses a small JSON text holding
 * duplicates, unknown names and an empty logic. Lookups answer with full class names, namespace
 * prefix included, and the Create calls turn such names into objects. Both tests open a TestWorld
 * before they touch the table, since they later read the log lines through it.
 */
#include <gtest/gtest.h>

#include "bots/BasePlayAgainsAbilityLogic.h"
#include "bots/abilities/AvengingSpiritAbilityAIBotBehavior.h"
#include "bots/abilities/BattleRoyaleAbilityAIBotSubBehavior.h"
#include "bots/abilities/BotAbilityBehaviorDependencies.h"
#include "bots/abilities/KeepAtDistanceAgainstAbilityLogic.h"
#include "bots/abilities/RetreatAgainstAbilityLogic.h"
#include "support/TestWorld.h"

using namespace BotAI;

namespace {

using Deps = BotAbilityBehaviorDependencies;

}  // namespace

// The shipped asset, read through its own reader: every test-bot character's main ability names a
// behaviour class and a play-against logic that the table knows, so every bot gets an Ability state.
TEST(BotAbilityBehaviorDependenciesTest, TheShippedAssetGivesEveryTestBotCharacterAKnownBehaviour) {
    Testing::TestWorld w;
    const Deps& deps = Deps::Instance();
    struct Case {
        const char* character;
        const char* ability;
        const char* behavior;
    };
    const Case cases[] = {
        {"Archer", "ConeShoot", "BotAI.ConeShotAbilityAIBotBehavior"},
        {"Bomber", "SelfExplode", "BotAI.SelfExplodeAbilityAIBotBehavior"},
        {"Damager", "LethargicBlast", "BotAI.LethargicBlastAbilityAIBotBehavior"},
        {"Sam", "KatanaDance", "BotAI.KatanaDanceAbilityAIBotBehavior"},
        {"Necro", "AvengingSpirit", "BotAI.AvengingSpiritAbilityAIBotBehavior"},
        {"Rocat", "AirStrike", "BotAI.AirStrikeAbilityAIBotBehavior"},
    };
    // The behaviour name, the presence of a logic and both creations are checked separately,
    // because a name can be looked up as text even when no object can be made from it.
    for (const Case& c : cases) {
        EXPECT_EQ(deps.GetAbilityBehaviorType(c.character, c.ability), c.behavior) << c.character;
        EXPECT_TRUE(deps.HasPlayAgainstLogic(c.character, c.ability)) << c.character;
        EXPECT_NE(deps.CreateAbilityBehavior(c.character, c.ability), nullptr) << c.character;
        EXPECT_NE(deps.CreatePlayAgainstLogic(c.character, c.ability), nullptr) << c.character;
    }
    // The cases above name chosen pairs; this pass walks all entries, so a misspelt class fails
    // here even for a character not listed above. The table stores short names, hence the prefix
    // before the check.
    for (const auto& entry : deps.characterAbilitiesDependencies) {
        for (const auto& a : entry.abilityBehaviorDependencies) {
            EXPECT_TRUE(Deps::IsBehaviorClass(Deps::kNamespacePrefix + a.abilityBehavior)) << a.abilityBehavior;
            // An empty logic is legal and means the pair has none. Without this test the bare
            // prefix would be looked up as a class name.
            if (!a.playAgainstLogic.empty()) {
                EXPECT_TRUE(Deps::IsLogicClass(Deps::kNamespacePrefix + a.playAgainstLogic)) << a.playAgainstLogic;
            }
        }
    }
    // A fallback to the base classes would still give usable objects, so the error log has to be
    // empty as well.
    EXPECT_TRUE(w.Lines(Engine::LogType::Error).empty());
}

// A duplicate character or ability is logged and the first kept (instead of failing the whole
// load); an unknown class name is logged and its pair falls back to the base classes; an empty
// logic gives the pair no play-against logic, so such a bot has no Ability state.
TEST(BotAbilityBehaviorDependenciesTest, DuplicatesKeepTheFirstAndUnknownOrMissingNamesFallBackToTheBase) {
    Testing::TestWorld w;
    // The three rows for AvengingSpirit name three different behaviours, so the answer shows which
    // row was kept. The third sits in a second Necro entry, which tests the duplicate character
    // apart from the duplicate ability.
    auto deps = Deps::FromJson(Engine::Json::parse(R"({"characterAbilitiesDependencies": [
        {"characterName": "Necro", "abilityBehaviorDependencies": [
            {"abilityName": "AvengingSpirit", "abilityBehavior": "AvengingSpiritAbilityAIBotBehavior", "playAgainstLogic": "RetreatAgainstAbilityLogic"},
            {"abilityName": "AvengingSpirit", "abilityBehavior": "AirStrikeAbilityAIBotBehavior", "playAgainstLogic": "KeepAtDistanceAgainstAbilityLogic"},
            {"abilityName": "Ghost", "abilityBehavior": "NoSuchBehavior", "playAgainstLogic": "NoSuchLogic"},
            {"abilityName": "Quiet", "abilityBehavior": "ConeShotAbilityAIBotBehavior", "playAgainstLogic": ""}]},
        {"characterName": "Necro", "abilityBehaviorDependencies": [
            {"abilityName": "AvengingSpirit", "abilityBehavior": "PowerShieldAbilityAIBotBehavior"}]}]})"));
    EXPECT_EQ(deps->GetAbilityBehaviorType("Necro", "AvengingSpirit"), "BotAI.AvengingSpiritAbilityAIBotBehavior");
    // The cast gives null for any other logic class, so this pins the concrete type that was
    // created.
    EXPECT_TRUE(dynamic_cast<RetreatAgainstAbilityLogic*>(deps->CreatePlayAgainstLogic("Necro", "AvengingSpirit").get()));
    EXPECT_TRUE(deps->CreatePlayAgainstLogic("Necro", "AvengingSpirit")->ShouldRetreat());
    EXPECT_TRUE(w.HasLineContaining("the ability \"AvengingSpirit\" of \"Necro\" is listed twice"));
    EXPECT_TRUE(w.HasLineContaining("the character \"Necro\" is listed twice"));

    struct Case {
        const char* character;
        const char* ability;
        const char* behavior;
        const char* logic;
        bool hasLogic;
    };
    // Ghost has a row with unknown classes, Quiet a known behaviour with an empty logic, Missing
    // no row, and Nobody no character entry. All four still get the base logic's name, so
    // HasPlayAgainstLogic is what tells a real logic from the fallback.
    const Case cases[] = {
        {"Necro", "Ghost", Deps::kBaseBehavior, Deps::kBaseLogic, false},
        {"Necro", "Quiet", "BotAI.ConeShotAbilityAIBotBehavior", Deps::kBaseLogic, false},
        {"Necro", "Missing", Deps::kBaseBehavior, Deps::kBaseLogic, false},
        {"Nobody", "AvengingSpirit", Deps::kBaseBehavior, Deps::kBaseLogic, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(deps->GetAbilityBehaviorType(c.character, c.ability), c.behavior) << c.ability;
        EXPECT_EQ(deps->GetPlayAgainstLogicType(c.character, c.ability), c.logic) << c.ability;
        EXPECT_EQ(deps->HasPlayAgainstLogic(c.character, c.ability), c.hasLogic) << c.ability;
    }
    // The message quotes the full name, although the JSON gave the short one.
    EXPECT_TRUE(w.HasLineContaining("no behaviour class \"BotAI.NoSuchBehavior\""));
    EXPECT_TRUE(w.HasLineContaining("no play-against class \"BotAI.NoSuchLogic\""));
    // The base logic asks for nothing; the two specific ones for one thing each.
    auto base = deps->CreatePlayAgainstLogic("Nobody", "x");
    // A pair without an entry still yields an object here, so the result can be used without a
    // null check.
    EXPECT_FALSE(base->ShouldRetreat());
    EXPECT_FALSE(base->ShouldKeepAtDistance());
    EXPECT_TRUE(Deps::CreateLogic("BotAI.KeepAtDistanceAgainstAbilityLogic")->ShouldKeepAtDistance());
    // Creating directly from a class name has no fallback: an unknown name gives null. The base
    // classes come in through the lookups by character and ability.
    EXPECT_EQ(Deps::CreateBehavior("BotAI.NoSuchBehavior"), nullptr);
    EXPECT_EQ(Deps::CreateLogic("RetreatAgainstAbilityLogic"), nullptr) << "only full names resolve";
}
