#include "LobbyWalk.h"

#include <string>

#include "matchbase/GameMode.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tutorial/TutorialEnterTraining.h"
#include "tutorial/TutorialId.h"
#include "tutorial/TutorialSystem.h"

bool WalkTap(Engine::GameObject* go, std::string& why);

namespace {

Engine::Transform* FindNamed(Engine::Transform* root, const std::string& name) {
    for (Engine::Transform* child : root->children()) {
        if (child->gameObject()->name() == name) return child;
        if (Engine::Transform* t = FindNamed(child, name)) return t;
    }
    return nullptr;
}

// The entry screen's play button tapped; the training match it selects is followed on the offline
// road, as the walk signs in online.
template <class State>
bool TrainingEntryStep(State& st, std::string& verdict) {
    using Quillory::Modes::GlobalGameModeInfo;
    const auto* system = Quillory::TutorialSystem::Instance();
    if (st.phase == 0) {
        // The tutorial's match step takes the first match scene: the walk's ranked battles end it.
        if (system && system->IsCompleted(Quillory::TutorialId::TrainingBattle) &&
            !system->IsRunning(Quillory::TutorialId::TrainingBattle)) {
            verdict = "skipped (the TrainingBattle tutorial is already completed: the walk's first ranked battle was "
                      "its match; the entry screen is on the offline road)";
            return true;
        }
        auto* screen = Quillory::TutorialEnterTraining::Instance();
        if (!system || !system->IsRunning(Quillory::TutorialId::TrainingBattle) || !screen) {
            st.pending = "the TrainingBattle tutorial shows no training entry screen";
            return false;
        }
        Engine::Transform* play = FindNamed(screen->transform(), "PlayButton");
        if (!play || !play->gameObject()->activeInHierarchy()) {
            verdict = "the training entry screen has no play button";
            return false;
        }
        std::string why;
        if (!WalkTap(play->gameObject(), why)) {
            verdict = why;
            return false;
        }
        st.phase = 1;
        st.frames = 0;
        return false;
    }
    const auto selection = GlobalGameModeInfo::Selection();
    if (!selection || selection->GameMode != Quillory::Match::GameMode::BattleRoyaleTraining) {
        st.pending = "the play button selected no training match";
        if (st.frames > 5) verdict = st.pending;
        return false;
    }
    verdict = "passed (the TrainingBattle tutorial's entry screen over the lobby; its play button tapped: mode " +
              std::to_string(static_cast<int32_t>(selection->GameMode)) + " on \"" + selection->Map +
              "\", followed on the offline road)";
    return true;
}

}  // namespace

bool LobbyWalk::RunTutorialStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    const auto* system = Quillory::TutorialSystem::Instance();
    if (step.value("do", "") == "trainingEntry") return TrainingEntryStep(st, verdict);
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
