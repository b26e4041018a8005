#pragma once
#include <string>

#include "tutorial/TutorialStepsBuilder.h"

namespace Quillory {

// Leads from the lobby into the battle-royale training match and times its first trainer tips.
// The steps' waits, the move to the training spawn point and the two tips are here; the entry
// screen and the match's training tips join when they exist.
class TrainingBattleTutorial : public TutorialStepsBuilder {
public:
    static constexpr const char* kSpawnPointTag = "tutorial_player_spawn_point";

    std::string StepName() const override { return "TrainingBattle"; }
    void BuildSteps() override;

    // The local player to the training spawn point, when both exist.
    static void MoveLocalPlayerToSpawnPoint();
};

}  // namespace Quillory
