/*
 * Walk steps that report on the tutorials and carry the training match from its entry screen to
 * the lobby again. The training step is written to be called repeatedly: a call that cannot finish
 * yet returns false, and the next one picks up from the TrainingRoad kept in roads_ under the
 * client's name. A "trainingEntry" step creates that road and leaves it in place on success, so
 * the later result step for the same client must run after it and drives the same object. A false
 * return carries either a reason in st.pending, a failure text in verdict, or neither while the
 * match is still running.
 */
#include "LobbyWalk.h"

#include "TrainingRoad.h"

#include <string>

#include "matchbase/GameMode.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "lobby/LobbyController.h"
#include "tutorial/TutorialEnterTraining.h"
#include "tutorial/TutorialId.h"
#include "tutorial/TutorialSystem.h"

// Passes as soon as the tutorial system exists, even with nothing started, in which case the
// verdict says "none". It reports state and does not judge it.
bool LobbyWalk::RunTutorialStep(const Engine::Json&, StepState& st, std::string& verdict) {
    const auto* system = Quillory::TutorialSystem::Instance();
    if (!system) {
        st.pending = "the tutorial system is not created";
        return false;
    }
    std::string started;
    for (const auto* t : system->StartedTutorials()) {
        if (!started.empty()) started += ", ";
        started += Quillory::TutorialIdName(t->Id()) + " (" + std::to_string(static_cast<int32_t>(t->Id())) + ") at step " +
                   std::to_string(t->CurrentStepIndex());
    }
    verdict = "passed (tutorials started: " + (started.empty() ? std::string("none") : started) + ")";
    return true;
}

// The training tutorial's entry screen tapped by the match road, which then follows the training
// match it starts to its result and back to the lobby (the next step, "matchResult").
bool LobbyWalk::RunTrainingStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    using Quillory::Modes::GlobalGameModeInfo;
    const std::string client = step.value("client", std::string(kMainClient));
    // A reference into the map, so resetting or moving road below empties the client's own slot.
    // The first lookup for a client creates an empty slot, which is what the null checks rely on.
    auto& road = roads_[client];
    if (step.value("do", "") == "trainingEntry") {
        const auto* system = Quillory::TutorialSystem::Instance();
        if (!road) {
            const auto* lobby = Quillory::Lobby::LobbyController::Instance();
            if (!lobby || !lobby->IsStarted()) {
                st.pending = "the lobby is not shown";
                return false;
            }
            // Being completed is not enough to skip: a tutorial that is completed but running
            // again still has its entry screen to tap.
            if (system && system->IsCompleted(Quillory::TutorialId::TrainingBattle) &&
                !system->IsRunning(Quillory::TutorialId::TrainingBattle)) {
                verdict = "skipped (the TrainingBattle tutorial is already completed: its match was played before)";
                return true;
            }
            if (!system || !system->IsRunning(Quillory::TutorialId::TrainingBattle) ||
                !Quillory::TutorialEnterTraining::Instance()) {
                st.pending = "the TrainingBattle tutorial shows no training entry screen";
                return false;
            }
            road = std::make_unique<TrainingRoad>(TrainingRoad::Kind::Training);
        }
        // The road taps the screen's play button as a finger would.
        if (road->Step(Engine::World::Current()) == TrainingRoad::Outcome::Failed) {
            verdict = road->Reason();
            road.reset();
            return false;
        }
        // False until the road has left its entry stage and knows the map, so the selection read
        // below is the one the tap made.
        if (!road->MatchChosen()) {
            st.pending = "the play button has not chosen the training match";
            return false;
        }
        const auto selection = GlobalGameModeInfo::Selection();
        if (!selection || selection->GameMode != Quillory::Match::GameMode::BattleRoyaleTraining) {
            verdict = "the play button chose no training match";
            road.reset();
            return false;
        }
        verdict = "passed (the TrainingBattle tutorial's entry screen over the lobby; its play button tapped: mode " +
                  std::to_string(static_cast<int32_t>(selection->GameMode)) + " on \"" + selection->Map + "\")";
        return true;
    }
    // matchResult: the training match the entry started, played to its result screen and back.
    if (!road) {
        verdict = "no training match was started by the entry screen";
        return false;
    }
    const auto outcome = road->Step(Engine::World::Current());
    if (outcome == TrainingRoad::Outcome::Running) return false;
    // The move empties the slot before the outcome is examined, so a later entry step starts a new
    // road, while played keeps the reason and lines readable here.
    const auto played = std::move(road);
    if (outcome == TrainingRoad::Outcome::Failed) {
        verdict = "the training match: " + played->Reason();
        return false;
    }
    std::string result = "no result line";
    std::string recorded;
    for (const auto& line : played->Lines()) {
        // rfind with position 0 is a starts-with test. If several lines match, the last one wins.
        if (line.rfind("training match finished: ", 0) == 0) result = line.substr(std::string("training match finished: ").size());
        if (line.rfind("tutorial TrainingBattle", 0) == 0) recorded = line;
    }
    const auto* system = Quillory::TutorialSystem::Instance();
    const bool completed = system && system->IsCompleted(Quillory::TutorialId::TrainingBattle);
    if (!completed) {
        verdict = "the training match did not complete the TrainingBattle tutorial";
        return false;
    }
    verdict = "passed (training match: " + result + "; back in the lobby, the TrainingBattle tutorial completed" +
              (recorded.empty() ? std::string() : ", " + recorded.substr(std::string("tutorial TrainingBattle ").size())) +
              ")";
    return true;
}
