#include "LobbyWalk.h"

#include <string>

#include "tutorial/TutorialId.h"
#include "tutorial/TutorialSystem.h"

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
