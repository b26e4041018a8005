#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bots/BaseBotAIController.h"
#include "bots/InGameBotsManager.h"
#include "lobby/LobbyController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "mobs/MobBaseController.h"
#include "mobs/SpawnPointMob.h"
#include "modes/BaseGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TutorialsSlot.h"
#include "tutorial/TutorialId.h"
#include "tutorial/TutorialInstance.h"
#include "tutorial/TutorialSettings.h"
#include "tutorial/TutorialSystem.h"
#include "tutorial/TutorialsSettingsStorage.h"
#include "support/ClientWorld.h"

namespace {

using Quillory::TutorialId;

// The shipped tutorial settings as the game reads them, with the first-steps entry switched on
// (it ships off).
void SwitchOnFirstSteps() {
    const auto shipped = Engine::Resources::Current().Load<Quillory::TutorialsSettingsStorageData>(
        Quillory::TutorialsSettingsStorage::kPath);
    ASSERT_TRUE(shipped);
    auto on = std::make_shared<Quillory::TutorialsSettingsStorageData>(*shipped);
    bool found = false;
    for (auto& entry : on->config.TutorialsSettings) {
        if (entry.TutorialId != TutorialId::FirstSteps) continue;
        entry._enabled = true;
        found = true;
    }
    ASSERT_TRUE(found) << "the shipped settings have a first-steps entry";
    Quillory::TutorialsSettingsStorage::Set(on);
}

Quillory::Match::PlayerBaseEntity* Trainer() {
    auto* manager = BotAI::InGameBotsManager::Instance();
    if (!manager) return nullptr;
    for (const auto& [id, bot] : manager->Bots())
        if (bot && bot->Entity()) return bot->Entity();
    return nullptr;
}

// A mob of the map as the road saw it: its wave (the group holding its spawn point) and the tutorial
// steps at which it was first seen active and seen killed (-1: never).
struct SeenMob {
    std::string wave;
    int32_t activeAt = -1;
    int32_t killedAt = -1;
};

// A killed mob leaves the match's registry: one seen before and missing now has fallen.
void WatchMobs(std::map<std::string, SeenMob>& seen, int32_t step) {
    auto* targets = Quillory::Match::InGameTargets::Instance();
    if (!targets) return;
    std::vector<std::string> present;
    for (auto* registered : targets->Mobs()) {
        auto* mob = dynamic_cast<Quillory::Mobs::MobBaseController*>(registered);
        if (!mob || !mob->SpawnPoint()) continue;
        SeenMob& m = seen[mob->idDealer()];
        const auto* group = mob->SpawnPoint()->transform()->parent();
        m.wave = group ? group->gameObject()->name() : std::string();
        if (m.activeAt < 0 && mob->gameObject()->activeSelf()) m.activeAt = step;
        if (m.killedAt < 0 && mob->IsKilled()) m.killedAt = step;
        present.push_back(mob->idDealer());
    }
    for (auto& [id, m] : seen)
        if (m.killedAt < 0 && std::find(present.begin(), present.end(), id) == present.end()) m.killedAt = step;
}

}  // namespace

// A new player with the first-steps tutorial on is sent from the sign-in into the tutorial match on
// "Tutorial" instead of the lobby, plays it (the autopilot steering, as `--training` runs it) through
// the gems, the first wave of mobs in front of the first door, the second wave behind it (hidden until
// the tutorial calls it) and the trainer behind the second door, who cannot die
// before the tutorial lets it fight; the trainer's death wins the match, and the lobby follows with
// the tutorial recorded once.
TEST(FirstStepsRoad, AFreshAccountPlaysTheFirstStepsMatchToTheLobbyWithTheTutorialFinished) {
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    options.autopilot = true;
    options.seed = 7;
    Testing::ClientWorld client(options);
    {
        Engine::World::Scope scope(client.world());
        SwitchOnFirstSteps();
    }
    auto& frames = client.test();
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(frames.StepUntil([&] { return client.ActiveScene() == "Tutorial"; }, 60 * 30))
        << "the sign-in leads into the tutorial match, not the lobby";
    {
        Engine::World::Scope scope(client.world());
        const auto selection = Quillory::Modes::GlobalGameModeInfo::Selection();
        ASSERT_TRUE(selection);
        EXPECT_EQ(selection->GameMode, Quillory::Match::GameMode::FirstStepsTutorial);
        EXPECT_EQ(Quillory::Player::MyPlayerInfo::SelectedCharacter(), "Archer");
    }

    std::optional<Quillory::Match::MatchResult> result;
    auto finished = Quillory::Modes::BaseGameModeController::S().MatchFinished.Add(
        [&](Quillory::Match::MatchResult r) { result = r; });
    std::vector<int32_t> steps;  // each step as it became current
    bool trainerSeen = false;
    float trainerLowest = 1.0f;  // its least health share while the tutorial held it
    std::optional<int32_t> stepAtTrainerDeath;
    std::map<std::string, SeenMob> mobs;
    EXPECT_TRUE(frames.StepUntil([&] {
        Engine::World::Scope scope(client.world());
        auto* system = Quillory::TutorialSystem::Instance();
        auto* tutorial = system ? system->GetTutorial(TutorialId::FirstSteps) : nullptr;
        const int32_t step = tutorial ? tutorial->CurrentStepIndex() : -1;
        if (step >= 0 && (steps.empty() || steps.back() != step)) steps.push_back(step);
        if (client.ActiveScene() == "Tutorial") WatchMobs(mobs, step);
        if (auto* trainer = client.ActiveScene() == "Tutorial" ? Trainer() : nullptr) {
            trainerSeen = true;
            if (step >= 0 && step < 13 && trainer->MaxHealth() > 0.0f)
                trainerLowest = std::min(trainerLowest, trainer->CurrentHealth() / trainer->MaxHealth());
            if (trainer->IsKilled() && !stepAtTrainerDeath) stepAtTrainerDeath = step;
        }
        auto* lobby = Quillory::Lobby::LobbyController::Instance();
        return client.ActiveScene() == "Lobby" && lobby && lobby->IsStarted();
    }, 60 * 300)) << "the tutorial's steps: " << ::testing::PrintToString(steps);
    finished.Disconnect();

    EXPECT_TRUE(trainerSeen);
    // Every phase was played: the gems, the first door opened, the second wave and the second door,
    // the trainer (a target already held when GoToTrainer starts goes on to the ability at once) and
    // the end. The player's aim takes the first wave as soon as it is in reach, so it falls during the
    // gems and the first fight's steps are passed by (at most 3 mobs left: straight to the door).
    for (int32_t phase : {2, 5, 7, 8, 9, 11, 13, 14}) {
        EXPECT_NE(std::find(steps.begin(), steps.end(), phase), steps.end()) << "step " << phase << " never ran: "
                                                                             << ::testing::PrintToString(steps);
    }
    // The first wave stood in the player's way from the start and fell before the first door opened;
    // the second stood hidden until the tutorial called it in (its mobs come in on delays, so they
    // show during KillMobs2) and fell there.
    std::map<std::string, int32_t> perWave;
    std::string seen;
    for (const auto& [id, m] : mobs)
        seen += id + " " + m.wave + " shown at step " + std::to_string(m.activeAt) + ", fell at step " + std::to_string(m.killedAt) + "\n";
    SCOPED_TRACE(seen);
    for (const auto& [id, m] : mobs) {
        ++perWave[m.wave];
        if (m.wave == "Wave1") {
            EXPECT_EQ(m.activeAt, 0) << id << " was not shown from the start";
            EXPECT_GE(m.killedAt, 0) << id << " of the first wave never fell";
            EXPECT_LT(m.killedAt, 5) << id << " of the first wave outlived the first fight";
        } else {
            EXPECT_EQ(m.wave, "Wave2") << id;
            EXPECT_EQ(m.activeAt, 8) << id << " did not appear when the tutorial called the second wave";
            EXPECT_GE(m.killedAt, 8) << id << " of the second wave did not fall in its fight";
        }
    }
    EXPECT_EQ(perWave, (std::map<std::string, int32_t>{{"Wave1", 3}, {"Wave2", 3}}));

    // Held, the trainer could be hurt but not killed: it died only once the tutorial let it fight.
    EXPECT_GE(trainerLowest, Quillory::Match::PlayerBaseEntity::kHealthFloorShare - 1e-4f);
    ASSERT_TRUE(stepAtTrainerDeath.has_value()) << "the trainer never died";
    EXPECT_TRUE(*stepAtTrainerDeath == 13 || *stepAtTrainerDeath == 14)
        << "the trainer died at step " << *stepAtTrainerDeath;
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, Quillory::Match::MatchResult::Victory);

    Engine::World::Scope scope(client.world());
    auto* slot = Quillory::ProgressSlotRegistry::GetAs<Quillory::TutorialsSlot>(Quillory::ProgressSlotId::Tutorials);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(std::count(slot->Completed().begin(), slot->Completed().end(), static_cast<int32_t>(TutorialId::FirstSteps)),
              1);
    EXPECT_FALSE(Quillory::TutorialSystem::Instance()->IsRunning(TutorialId::FirstSteps));
}
