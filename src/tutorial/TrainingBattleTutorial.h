#pragma once
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "tutorial/TutorialStepsBuilder.h"

namespace Quillory {

class BattleRoyaleTrainingTipsController;

// Leads from the lobby's entry screen into the battle-royale training match, places the player
// on the training spawn point, times the first two trainer tips and then hands over to the
// match's training tips.
class TrainingBattleTutorial : public TutorialStepsBuilder {
public:
    static constexpr const char* kSpawnTag = "tutorial_player_spawn_point";
    ~TrainingBattleTutorial() override;
    std::string StepName() const override { return "TrainingBattle"; }
    void BuildSteps() override;

    BattleRoyaleTrainingTipsController* TipsController() const { return tips_.Get(); }

private:
    Engine::Ref<BattleRoyaleTrainingTipsController> tips_;
    Engine::RoutineHandle waitForLobby_;
};

}  // namespace Quillory
