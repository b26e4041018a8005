/*
 * Checks the shipped tutorial definitions and the step action that completes tutorials by force.
 * The first test makes each definition through the factory and compares the steps it builds with a
 * table. The second runs once per table row: it replaces two definitions with planned ones, starts
 * both through the tutorial system, runs the action on the row's ids and compares the completion
 * commands that were sent.
 */
#include <memory>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "tutorial/CompleteTutorialsStepAction.h"
#include "tutorial/TutorialFlow.h"
#include "tutorial/TutorialInstance.h"
#include "tutorial/TutorialStepsBuilder.h"
#include "tutorial/TutorialTestController.h"

namespace {

class LobbyTutorialsTest : public TutorialFixture {};

}  // namespace

// Each shipped definition, made by the factory for its id, builds its steps with their names.
TEST_F(LobbyTutorialsTest, TheElevenDefinitionsBuildTheirNamedSteps) {
    struct Case {
        Id id;
        const char* stepName;
        std::vector<std::string> steps;
    };
    const std::vector<Case> cases = {
        {Id::EnterName, "EnterName", {"NameSubmited"}},
        {Id::TrainingBattle, "TrainingBattle", {"GoToBattle", "", "", "", "", "", "", "EndMatch"}},
        {Id::FirstGoBattle, "FirstGoBattle", {"EndMatch"}},
        {Id::FirstTrophyReward, "FirstTrophyReward", {"CollectTrophyRoadReward"}},
        {Id::CatTrophyReward, "CatTrophy", {"CatTrophyCompleted"}},
        {Id::UpgradeCat, "UpgradeCat", {"CatUpgraded", "ReturnToLobby", "GoToBattle"}},
        {Id::SelectNewCat, "SelectNewCat", {"CatSelected"}},
        {Id::TakeShopGift, "TakeShopGift", {"ShopGiftTaken"}},
        {Id::AccountLogin, "AccountLogin", {"AccountLogin"}},
        {Id::ModesTrophyReward, "ModesTrophy", {"ModesTrophyCompleted"}},
        {Id::SelectModes, "SelectModes", {"ModesSelected"}},
    };
    // The instance is a local of the loop body, declared before the definition made from it, so it
    // outlives that definition. Steps exist only after BuildSteps, so the names are read after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepName);
        Quillory::TutorialInstance tutorial(c.id, Entry(c.id, Trigger::Test, 0, 0));
        auto definition = Quillory::TutorialFactory::CreateDefinition(tutorial);
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ(definition->StepName(), c.stepName);
        definition->BuildSteps();
        std::vector<std::string> names;
        for (const auto& step : definition->Steps()) names.push_back(step->Name());
        // Comparing whole vectors also pins the number of steps and their order, so an added,
        // dropped or moved step fails here.
        EXPECT_EQ(names, c.steps);
    }
    // The sign-in step ends the tutorial by itself, and is done at once for a signed-in player.
    Quillory::TutorialInstance login(Id::AccountLogin, Entry(Id::AccountLogin, Trigger::Test, 0, 0));
    auto definition = Quillory::TutorialFactory::CreateDefinition(login);
    definition->BuildSteps();
    // Fatal on purpose: the next checks index element 0, which must exist.
    ASSERT_EQ(definition->Steps().size(), 1u);
    EXPECT_TRUE(definition->Steps()[0]->CompletesTutorial());
    EXPECT_NE(definition->Steps()[0]->EarlyCompleteAction(), nullptr);
    // Looked for last, after the builds of the whole table and of the sign-in tutorial.
    EXPECT_FALSE(tw.HasLineContaining("has no completion action"));
}

// One row: the ids given to the action and the exact completion payloads expected, in order. In a
// payload "t" is the tutorial's number, 5 for FirstGoBattle and 3 for EnterName, and "c" is the
// comment.
struct CompleteCase {
    const char* name;
    std::vector<Quillory::TutorialId> asked;
    std::vector<Engine::Json> recorded;
};

class CompleteTutorialsTest : public TutorialFixture, public ::testing::WithParamInterface<CompleteCase> {};

// The completion step action reaches only started tutorials, in the asked order, each recorded with
// the comment "Force"; any other id does nothing.
TEST_P(CompleteTutorialsTest, RecordsOnlyTheStartedOnes) {
    Define(Id::EnterName, {{"a"}, {"b"}});
    Define(Id::FirstGoBattle, {{"a"}, {"b"}});
    // Two places, so both start side by side.
    Configure({Entry(Id::EnterName, Trigger::Test, 0, 0, {"a"}), Entry(Id::FirstGoBattle, Trigger::Test, 0, 0, {"b"})});
    System();
    Quillory::TutorialTestController::RequestTest();
    Quillory::TutorialTestController::RequestTest();
    // Both must be running before the action starts, or the rows would test nothing; hence the
    // fatal check.
    ASSERT_EQ(StartedIds().size(), 2u);
    Quillory::CompleteTutorialsStepAction action(GetParam().asked);
    action.Start();
    action.Stop();
    // The full list is compared, so an extra command fails too. In "sameTwice" the first pass
    // completes FirstGoBattle, the second finds it no longer started, and one payload remains.
    EXPECT_EQ(Completions(), GetParam().recorded);
}

using Quillory::TutorialId;
// The last argument turns the row's name into the test's name, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompleteTutorialsTest,
    ::testing::Values(
        CompleteCase{"started", {TutorialId::FirstGoBattle}, {Engine::Json{{"t", 5}, {"c", "Force"}}}},
        CompleteCase{"notStartedThenStarted", {TutorialId::SelectModes, TutorialId::FirstGoBattle},
                     {Engine::Json{{"t", 5}, {"c", "Force"}}}},
        CompleteCase{"bothInOrder", {TutorialId::FirstGoBattle, TutorialId::EnterName},
                     {Engine::Json{{"t", 5}, {"c", "Force"}}, Engine::Json{{"t", 3}, {"c", "Force"}}}},
        CompleteCase{"noneStarted", {TutorialId::SelectModes}, {}},
        CompleteCase{"sameTwice", {TutorialId::FirstGoBattle, TutorialId::FirstGoBattle},
                     {Engine::Json{{"t", 5}, {"c", "Force"}}}}),
    [](const ::testing::TestParamInfo<CompleteCase>& info) { return std::string(info.param.name); });
