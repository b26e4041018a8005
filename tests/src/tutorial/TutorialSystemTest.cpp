/*
 * Tests how the tutorial system loads configured tutorials, picks which to start, moves them
 * through their steps and records their completion. A test defines tutorials, configures entries
 * that give them a trigger, an order, a priority and start places, and then builds the system,
 * which at once tries the entries without a trigger. Reports drive single steps, and the
 * assertions read the started ids, the progress slot and the completion commands queued for the
 * server. Definitions and configuration have to be in place before the system is built, because it
 * reads them at that moment.
 */
#include "TutorialFixture.h"
#include "lobby/LobbyController.h"
#include "net/config/ConfigId.h"
#include "progression/trophyroad/TrophyRoadModel.h"
#include "net/config/ConfigSystem.h"
#include "signin/AuthSceneController.h"
#include "tutorial/TutorialTestController.h"

namespace {
using Id = Quillory::TutorialId;
using Trigger = Quillory::TutorialStartTriggerType;
// Gives the numeric form in which the progress slot and the completion commands hold an id.
int32_t N(Id id) { return static_cast<int32_t>(id); }
}  // namespace

using TutorialSystemTest = TutorialFixture;

TEST_F(TutorialSystemTest, AnEmptyConfigurationLoadsNothingAndStartsNothing) {
    Configure({});
    auto& system = System();
    EXPECT_TRUE(system.LoadedTutorials().empty());
    EXPECT_TRUE(system.Triggers().empty());
    system.TryStart(Trigger::None);
    EXPECT_TRUE(system.StartedTutorials().empty());
    // Code that waits for a tutorial to be completed is therefore not blocked by one that has been
    // taken out of the configuration.
    EXPECT_TRUE(system.IsCompleted(Id::UpgradeCat)) << "an id that is not configured counts as completed";
}

TEST_F(TutorialSystemTest, LoadingDropsDisabledEntriesAndIdsWithoutDefinitionKeepingDuplicates) {
    Define(Id::Test, {{"a"}});
    auto disabled = Entry(Id::UpgradeCat, Trigger::Test, 0, 0);
    disabled._enabled = false;
    Define(Id::UpgradeCat, {{"a"}});
    Quillory::TutorialFactory::Add(Id::FirstSteps, nullptr);  // an id whose definition is missing
    // Of the four entries the disabled one and the one without a definition are dropped. The two
    // that remain share an id but have different triggers, so both stay loaded and each trigger
    // type gets its own trigger.
    Configure({Entry(Id::Test, Trigger::Test, 0, 0), disabled, Entry(Id::FirstSteps, Trigger::Test, 0, 0),
               Entry(Id::Test, Trigger::LobbyLoaded, 5, 0)});
    auto& system = System();
    ASSERT_EQ(system.LoadedTutorials().size(), 2u);
    EXPECT_EQ(system.GetTutorial(Id::Test)->Order(), 0) << "queries by id see the first";
    EXPECT_FALSE(system.IsEnabled(Id::UpgradeCat));
    EXPECT_TRUE(system.IsCompleted(Id::UpgradeCat));
    EXPECT_TRUE(tw.HasLineContaining("Tutorial FirstSteps don't have implementation!"));
    EXPECT_EQ(system.Triggers().size(), 2u) << "one trigger per trigger type";
    // The stored caption is ignored: reading rebuilds it from the id, the order and the priority.
    const auto read = Engine::Json{{"TutorialId", "UpgradeCat"}, {"_order", 3}, {"_priority", 1}, {"caption", "old"}}
                          .get<Quillory::TutorialSettings>();
    EXPECT_EQ(read.caption, "UpgradeCat : 3 : 1");
}

TEST_F(TutorialSystemTest, UntriggeredTutorialsStartAtRefreshByOrderThenPriorityThenConfiguration) {
    Define(Id::EnterName, {{"a"}});
    Define(Id::FirstSteps, {{"a"}});
    Define(Id::UpgradeCat, {{"a"}, {"b"}});
    // Sorted, FirstSteps and UpgradeCat come first with order 0 and priority 2, and EnterName
    // follows with order 1. FirstSteps wins the tie because it is configured earlier. A single try
    // starts one tutorial at most, which is why the second needs another try.
    Configure({Entry(Id::EnterName, Trigger::None, 1, 0), Entry(Id::FirstSteps, Trigger::None, 0, 2),
               Entry(Id::UpgradeCat, Trigger::None, 0, 2)});
    EXPECT_EQ(StartedIds(), std::vector<int32_t>{N(Id::FirstSteps)});
    // Equal keys and no place in common: the other one joins on the next try.
    System().TryStart(Trigger::None);
    EXPECT_EQ(StartedIds(), (std::vector<int32_t>{N(Id::FirstSteps), N(Id::UpgradeCat)}));
    // A step of one of them completes: it runs alone.
    Report(Id::UpgradeCat, 0);
    // Completing a step commits the player to that tutorial, so the other one running beside it is
    // stopped. UpgradeCat has a second step and is not finished yet.
    EXPECT_TRUE(built[Id::FirstSteps].actionStops[0] >= 1);
    EXPECT_FALSE(System().IsRunning(Id::FirstSteps));
}

TEST_F(TutorialSystemTest, ACandidateSharingAStartPlaceIsPassedOverForTheNextOne) {
    Define(Id::EnterName, {{"a"}});
    Define(Id::FirstSteps, {{"a"}});
    Define(Id::UpgradeCat, {{"a"}});
    Configure({Entry(Id::EnterName, Trigger::Test, 0, 0, {"Lobby"}), Entry(Id::FirstSteps, Trigger::Test, 0, 0, {"Lobby"}),
               Entry(Id::UpgradeCat, Trigger::Test, 0, 0, {"Gallery"})});
    System();
    Quillory::TutorialTestController::RequestTest();
    EXPECT_EQ(StartedIds(), std::vector<int32_t>{N(Id::EnterName)});
    // EnterName still holds the Lobby place, so FirstSteps is skipped although it comes earlier in
    // the configuration, and UpgradeCat starts because nothing running uses Gallery.
    Quillory::TutorialTestController::RequestTest();
    EXPECT_EQ(StartedIds(), (std::vector<int32_t>{N(Id::EnterName), N(Id::UpgradeCat)}));
}

// A started tutorial of order 1 against later candidates of the Test trigger.
TEST_F(TutorialSystemTest, MoreImportantCandidatesDisplaceAndLessImportantOnesWait) {
    struct Case {
        const char* what;
        int32_t order, priority;
        int startedAtStep;  // the step the started tutorial reached
        std::vector<int32_t> started;
        std::vector<std::string> comments;  // completions recorded
    };
    // Lower numbers matter more, and the order is compared before the priority. Against the
    // running tutorial with order 1 and priority 0, the pairs 2 and 0 or 1 and 1 wait, while 0 and
    // 0 displaces it. Different places are used throughout, so that the importance alone decides.
    const Case cases[] = {
        {"a later order waits", 2, 0, 0, {N(Id::FirstSteps)}, {}},
        {"a higher priority waits", 1, 1, 0, {N(Id::FirstSteps)}, {}},
        {"an earlier order drops a tutorial on its first step", 0, 0, 0, {N(Id::UpgradeCat)}, {}},
        {"an earlier order force-completes a tutorial further on", 0, 0, 1, {N(Id::UpgradeCat)}, {"Force"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows reuse the same ids. A completion left over from an earlier row would keep its
        // tutorial from starting, and a leftover command would show up among the recorded
        // comments.
        Quillory::ProgressSlotRegistry::ClearAllSlots();
        Quillory::ProgressSyncManager::Instance().ClearPendingCommands();
        Define(Id::FirstSteps, {{"a"}, {"b"}, {"c"}});
        Define(Id::UpgradeCat, {{"a"}});
        Configure({Entry(Id::FirstSteps, Trigger::None, 1, 0, {"Lobby"}),
                   Entry(Id::UpgradeCat, Trigger::Test, c.order, c.priority, {"Gallery"})});
        Quillory::TutorialSystem::Init();
        // Zero reports leave the tutorial on its first step, where it can be dropped without a
        // record and start again later. One report moves it to the second step, and from there
        // displacing it records it as completed.
        for (int i = 0; i < c.startedAtStep; ++i) Report(Id::FirstSteps, static_cast<size_t>(i));
        Quillory::TutorialTestController::RequestTest();
        EXPECT_EQ(StartedIds(), c.started);
        std::vector<std::string> comments;
        // A completion without a comment would appear here as an empty text, so a normal
        // completion is not mistaken for a forced one or for none.
        for (const auto& p : Completions()) comments.push_back(p.value("c", std::string()));
        EXPECT_EQ(comments, c.comments);
    }
}

TEST_F(TutorialSystemTest, StepsRunInOrderAndTheTutorialIsRecordedOnceWithOneCompletionReport) {
    Define(Id::UpgradeCat, {{"CatUpgraded"}, {""}, {"GoToBattle"}});
    Define(Id::FirstSteps, {{"a"}});
    Configure({Entry(Id::UpgradeCat, Trigger::Test, 0, 0), Entry(Id::FirstSteps, Trigger::None, 0, 0)});
    std::vector<Id> reported;
    Quillory::TutorialSystem::CompletionReported().Add([&](Id id) { reported.push_back(id); }).Detach();
    int completed = 0;
    Quillory::TutorialInstance::Completed().Add([&](Quillory::TutorialInstance*) { ++completed; }).Detach();
    auto& system = System();
    // FirstSteps has no trigger and started when the system was built. It is finished here, and
    // the two records are reset after it, so that what follows concerns UpgradeCat alone.
    Report(Id::FirstSteps, 0);  // the untriggered one is done first
    reported.clear();
    completed = 0;
    Quillory::TutorialTestController::RequestTest();
    auto* t = system.GetTutorial(Id::UpgradeCat);
    ASSERT_EQ(t->CurrentStepIndex(), 0);
    // The system supplies this function to the trophy road, which can ask about running tutorials
    // through it. It answers from the current state, so the same reference gives false at the end.
    const auto& running = Sources::Scripts::TrophyRoad::TrophyRoadModel::GetLinks().hasRunningTutorial;
    ASSERT_TRUE(running);
    EXPECT_TRUE(running()) << "the trophy road sees the running tutorial";
    // A tutorial on its first step is running but does not count as in progress; that begins once
    // a step has been completed.
    EXPECT_FALSE(system.HasTutorialInProgress());
    Report(Id::UpgradeCat, 0);
    EXPECT_EQ(t->CurrentStepIndex(), 1);
    EXPECT_TRUE(system.HasTutorialInProgress());
    EXPECT_EQ(built[Id::UpgradeCat].actionStops[0], 1);
    Report(Id::UpgradeCat, 1);
    Report(Id::UpgradeCat, 2);
    // After the last step there is no current step, and the index goes back to -1.
    EXPECT_EQ(t->CurrentStepIndex(), -1);
    EXPECT_TRUE(Slot().IsCompleted(N(Id::UpgradeCat)));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(reported, std::vector<Id>{Id::UpgradeCat});
    t->SaveCompleted();
    EXPECT_EQ(completed, 1) << "a second save does nothing";
    // The first command belongs to FirstSteps, so the one for UpgradeCat, whose id is 8, comes
    // second. A normal completion carries the id alone, without a comment field.
    const auto sent = Completions();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], (Engine::Json{{"t", 8}}));
    EXPECT_TRUE(system.StartedTutorials().empty());
    EXPECT_FALSE(running());
    Quillory::TutorialTestController::RequestTest();
    EXPECT_TRUE(system.StartedTutorials().empty()) << "a completed tutorial does not start again";
}

TEST_F(TutorialSystemTest, EarlyCompletionFallbackAndCompletesTutorialSteps) {
    // Steps 1 and 2 are met already: started at step 0, its completion leads straight to step 3.
    Define(Id::UpgradeCat, {{"a"}, {"b", true}, {"c", true}, {"d"}, {"e", false, false, 3}});
    // The first flag of a step says that it is already met, the second that completing it
    // completes the whole tutorial, and the number names the step to fall back to.
    Define(Id::AccountLogin, {{"AccountLogin", false, true}, {"after"}});
    Configure({Entry(Id::UpgradeCat, Trigger::Test, 0, 0, {"a"}), Entry(Id::AccountLogin, Trigger::None, 0, 0, {"b"})});
    int stepEvents = 0;
    Quillory::TutorialInstance::StepCompleted().Add([&](Quillory::TutorialInstance*, Quillory::TutorialFlow*) { ++stepEvents; }).Detach();
    auto& system = System();
    auto* login = system.GetTutorial(Id::AccountLogin);
    ASSERT_EQ(login->CurrentStepIndex(), 0);
    Report(Id::AccountLogin, 0);
    EXPECT_TRUE(Slot().IsCompleted(N(Id::AccountLogin))) << "recorded when its only real step completes";
    EXPECT_EQ(login->CurrentStepIndex(), 1) << "the next step keeps running";
    // Being recorded does not end a tutorial that still has a step to run, so it is stopped by
    // hand before the other one is tried.
    login->Stop();
    system.TryStart(Trigger::None);

    Quillory::TutorialTestController::RequestTest();
    auto* t = system.GetTutorial(Id::UpgradeCat);
    // The login step was counted as well, so the counter starts again for the tutorial under test.
    stepEvents = 0;
    Report(Id::UpgradeCat, 0);
    EXPECT_EQ(t->CurrentStepIndex(), 3);
    // One event for the reported step 0 and one each for steps 1 and 2, whose actions are never
    // started, as the counts below show.
    EXPECT_EQ(stepEvents, 3) << "the skipped steps are reported completed too";
    EXPECT_EQ(built[Id::UpgradeCat].actionStarts[1], 0);
    EXPECT_EQ(built[Id::UpgradeCat].actionStarts[2], 0);
    Report(Id::UpgradeCat, 3);
    ASSERT_EQ(t->CurrentStepIndex(), 4);
    // The fallback leaves step 4 without completing it: its action is stopped once, step 3 starts
    // for the second time, and the tutorial is still not recorded.
    built[Id::UpgradeCat].fallback[4]->Report();
    EXPECT_EQ(t->CurrentStepIndex(), 3);
    EXPECT_EQ(built[Id::UpgradeCat].actionStops[4], 1);
    EXPECT_EQ(built[Id::UpgradeCat].actionStarts[3], 2) << "step 3 starts again";
    EXPECT_FALSE(Slot().IsCompleted(N(Id::UpgradeCat)));
}

TEST_F(TutorialSystemTest, ForceCompletionRecordsOnlyStartedTutorialsAndTriesNothingNext) {
    Define(Id::CatTrophyReward, {{"a"}});
    Define(Id::FirstTrophyReward, {{"a"}});
    Configure({Entry(Id::CatTrophyReward, Trigger::Test, 0, 0), Entry(Id::FirstTrophyReward, Trigger::Test, 0, 0, {"x"})});
    int completed = 0;
    Quillory::TutorialInstance::Completed().Add([&](Quillory::TutorialInstance*) { ++completed; }).Detach();
    auto& system = System();
    // Forcing a tutorial that is loaded but not started has no effect and queues no command.
    system.CompleteTutorial(Id::CatTrophyReward);
    EXPECT_TRUE(Completions().empty()) << "not started: nothing recorded";
    Quillory::TutorialTestController::RequestTest();
    // The forced completion is told apart by its comment field. The other tutorial is still open
    // for the same trigger, yet it does not start, since forcing makes no new try.
    system.CompleteTutorial(Id::CatTrophyReward);
    ASSERT_EQ(Completions().size(), 1u);
    EXPECT_EQ(Completions()[0], (Engine::Json{{"t", 7}, {"c", "Force"}}));
    EXPECT_TRUE(system.StartedTutorials().empty());
    EXPECT_EQ(completed, 0) << "no completion event";
}

TEST_F(TutorialSystemTest, SkipAllRecordsEveryTutorialOnceAndNoneStartsAfter) {
    Define(Id::EnterName, {{"a"}});
    Define(Id::TrainingBattle, {{"a"}});
    Configure({Entry(Id::EnterName, Trigger::Test, 0, 0), Entry(Id::TrainingBattle, Trigger::Test, 1, 0)});
    auto& system = System();
    Quillory::TutorialTestController::RequestTest();
    // EnterName is completed the normal way first, so the skip has only TrainingBattle left to
    // record. That makes two commands in all, with id 4 in the second.
    Report(Id::EnterName, 0);
    system.SkipAllTutorials();
    const auto sent = Completions();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], (Engine::Json{{"t", 4}}));
    // Both entries use the Test trigger, so one trigger serves them both.
    EXPECT_EQ(system.Triggers().size(), 1u) << "triggers are subscribed again";
    Quillory::TutorialTestController::RequestTest();
    EXPECT_TRUE(system.StartedTutorials().empty());
}

TEST_F(TutorialSystemTest, SkipAllOnInitAppliesOnlyOnceTheProgressIsSynchronised) {
    Define(Id::EnterName, {{"a"}});
    Define(Id::TrainingBattle, {{"a"}});
    Configure({Entry(Id::EnterName, Trigger::None, 0, 0), Entry(Id::TrainingBattle, Trigger::Test, 0, 0)});
    // The flag is kept outside the instance, so it survives the rebuild and is still there when
    // the synchronisation arrives.
    Quillory::TutorialSystem::SetSkipAllOnInit(true);
    Quillory::TutorialSystem::Init();
    EXPECT_TRUE(Quillory::TutorialSystem::SkipAllOnInit()) << "stays set before the synchronisation";
    EXPECT_EQ(StartedIds(), std::vector<int32_t>{N(Id::EnterName)});
    // Set before the event is raised, so that the restart finds the progress synchronised and
    // applies the skip. The flag is cleared as it is used, and later starts do not skip again.
    Quillory::AuthSceneController::S().isProgressSynchronized = true;
    Quillory::AuthSceneController::ProgressSynchronized().Raise();  // the system restarts itself
    EXPECT_FALSE(Quillory::TutorialSystem::SkipAllOnInit());
    EXPECT_TRUE(Slot().IsCompleted(N(Id::EnterName)));
    EXPECT_TRUE(Slot().IsCompleted(N(Id::TrainingBattle)));
    EXPECT_TRUE(StartedIds().empty());
}

TEST_F(TutorialSystemTest, TheTutorialsDocumentRebuildsTheLoadedTutorials) {
    Define(Id::EnterName, {{"a"}});
    Configure({Entry(Id::EnterName, Trigger::Test, 0, 0)});
    auto& system = System();
    ASSERT_EQ(system.LoadedTutorials().size(), 1u);
    Define(Id::UpgradeCat, {{"a"}});
    // A changed configuration does not reach the running system by itself; the loaded list stays
    // at one until the document's arrival is announced.
    Configure({Entry(Id::EnterName, Trigger::Test, 0, 0), Entry(Id::UpgradeCat, Trigger::None, 0, 0)});
    // Delivers a document under the given name. Its text is an empty object, so the entries come
    // from the configuration set above and the delivery acts only as the signal to rebuild.
    auto deliver = [](const char* name) {
        const Engine::Json payload{{name, {{"val", "{}"}, {"hash", "h"}}}};
        Quillory::ConfigSystem::Instance().OnConfigInfo(&payload);
    };
    deliver("BadWords_v_1");
    EXPECT_EQ(system.LoadedTutorials().size(), 1u) << "another document changes nothing";
    // The returned name is a temporary that lives until the end of the whole statement, so the
    // pointer stays valid during the call.
    deliver(Quillory::ConfigSystem::GetConfigName(Quillory::ConfigId::Tutorials).c_str());
    EXPECT_EQ(system.LoadedTutorials().size(), 2u);
    EXPECT_EQ(StartedIds(), std::vector<int32_t>{N(Id::UpgradeCat)}) << "untriggered tutorials are tried";
}

// The lobby's start: Shown rebuilds the system, whose new LobbyLoaded trigger hears the lobby-started
// event that follows in the same start; a running tutorial does not survive the rebuild.
TEST_F(TutorialSystemTest, TheLobbyStartRebuildsTheSystemInTimeForItsLobbyLoadedTrigger) {
    Define(Id::TrainingBattle, {{"GoToBattle"}, {"EndMatch"}});
    Define(Id::EnterName, {{"a"}});
    Configure({Entry(Id::TrainingBattle, Trigger::LobbyLoaded, 0, 0, {"Lobby"}), Entry(Id::EnterName, Trigger::Test, 1, 0)});
    System();
    Quillory::TutorialTestController::RequestTest();
    auto* before = Quillory::TutorialSystem::Instance();
    EXPECT_EQ(StartedIds(), std::vector<int32_t>{N(Id::EnterName)});
    Quillory::Lobby::LobbyController::Shown().Raise();
    // The event replaces the instance and does not reload the old one, so code must fetch the
    // instance again after the lobby has been shown.
    EXPECT_NE(Quillory::TutorialSystem::Instance(), before);
    EXPECT_TRUE(StartedIds().empty()) << "nothing of the running tutorial survives";
    EXPECT_TRUE(before->StartedTutorials().empty()) << "the replaced instance stopped its tutorials";
    Quillory::Lobby::LobbyController::LobbyStarted().Raise();
    EXPECT_EQ(StartedIds(), std::vector<int32_t>{N(Id::TrainingBattle)});
    // TrainingBattle was running but not recorded, so the next rebuild stops it and the new
    // trigger can start it again. A trigger left over from the replaced instance would hear the
    // same event as the new one.
    Quillory::Lobby::LobbyController::Shown().Raise();
    Quillory::Lobby::LobbyController::LobbyStarted().Raise();
    EXPECT_EQ(StartedIds(), std::vector<int32_t>{N(Id::TrainingBattle)}) << "one trigger, one start";
}
