/*
 * Walks the client from its first scene to the lobby twice, with the test server keeping the
 * progress in between. The first run skips all tutorials and waits until no progress command is
 * pending; the second must get the completion back and start nothing. Without that wait the first
 * run could end before the server has the record.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "../signin/WalkFixture.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TutorialsSlot.h"
#include "progress/sync/ProgressSyncManager.h"
#include "tutorial/TutorialSystem.h"

namespace {

constexpr int32_t kTrainingBattle = 4;

// Returns readable text in every case, so that a missing system is told apart from a system with
// nothing started.
std::string Started() {
    const auto* system = Quillory::TutorialSystem::Instance();
    if (!system) return "no tutorial system";
    std::string out = system->DescribeStarted();
    return out.empty() ? std::string("none") : out;
}

bool Recorded(int32_t id) {
    auto* slot = Quillory::ProgressSlotRegistry::GetAs<Quillory::TutorialsSlot>(Quillory::ProgressSlotId::Tutorials);
    return slot && slot->IsCompleted(id);
}

}  // namespace

// Two runs of the client on one data folder: the training tutorial starts in the first run's lobby,
// the player skips every tutorial, and the next run of the same install starts none.
class TutorialRestartRoadTest : public WalkFixture {
protected:
    bool Synchronised() {
        return Until([] { return Quillory::ProgressSyncManager::Instance().PendingCommands().empty(); });
    }
};

TEST_F(TutorialRestartRoadTest, AfterASkipAllTheNextRunStartsNoTutorial) {
    {
        // The inner block closes the first run's world scope before the second run creates its own
        // world.
        StartRun();
        Engine::World::Scope scope(tw->world());
        ASSERT_TRUE(LoadFirstScene());
        ASSERT_TRUE(UntilLobby());
        ASSERT_TRUE(Synchronised());
        ASSERT_TRUE(Until([] { return Started() != "none"; })) << Started();
        EXPECT_EQ(Started(), "4:TrainingBattle");
        std::cout << "first run, tutorials started in the lobby: " << Started() << "\n";
        Quillory::TutorialSystem::Instance()->SkipAllTutorials();
        EXPECT_EQ(Started(), "none");
        EXPECT_TRUE(Recorded(kTrainingBattle));
        ASSERT_TRUE(Synchronised());
        // The message is evaluated only on failure, so front is not called on an empty list.
        EXPECT_TRUE(server.Reports("progress_mismatch").empty()) << server.Reports("progress_mismatch").front().dump();
        EXPECT_TRUE(server.Reports("progress_unapplied").empty()) << server.Reports("progress_unapplied").front().dump();
    }

    StartRun();
    Engine::World::Scope scope(tw->world());
    ASSERT_TRUE(LoadFirstScene());
    ASSERT_TRUE(UntilLobby());
    ASSERT_TRUE(Synchronised());
    EXPECT_TRUE(Recorded(kTrainingBattle)) << "the server handed the completion back";
    tw->Step(30);
    ASSERT_NE(Quillory::TutorialSystem::Instance(), nullptr);
    // Shows that the tutorials were loaded, so that none started because of the record and not for
    // lack of configuration.
    EXPECT_FALSE(Quillory::TutorialSystem::Instance()->LoadedTutorials().empty());
    EXPECT_EQ(Started(), "none");
    std::cout << "second run, tutorials started in the lobby: " << Started() << "\n";
    EXPECT_TRUE(server.Reports("progress_mismatch").empty()) << server.Reports("progress_mismatch").front().dump();
}
