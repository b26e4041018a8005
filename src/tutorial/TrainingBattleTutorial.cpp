#include "tutorial/TrainingBattleTutorial.h"

#include "platform/localisation/Localization.h"
#include "progression/tasks/GameTaskActionTypes.h"
#include "tutorial/TrainerTipStepAction.h"

namespace Quillory {

namespace {
std::unique_ptr<GameTaskActionAbstract> Action(GameTaskActionType type, float seconds = 0.0f) {
    GameTaskActionSettings settings;
    settings.Type = type;
    settings.FloatParam = seconds;
    return GameTaskActionTypes::CreateDefault(settings);
}
}  // namespace

void TrainingBattleTutorial::BuildSteps() {
    using T = GameTaskActionType;
    // The tips' texts are looked up now, when the tutorial loads.
    const std::string firstTip = Localisation::Localization::Get("key_0011");
    const std::string secondTip = Localisation::Localization::Get("key_0012");
    AddStep(Action(T::EnterMatch), "GoToBattle");
    AddStep(Action(T::WaitFirstSpawn));
    AddStep(Action(T::StartRound));
    AddStep(Action(T::Wait, 3.0f));
    if (auto* step = AddStep(Action(T::Wait, 4.0f))) step->AddAction(std::make_unique<TrainerTipStepAction>(firstTip));
    AddStep(Action(T::Wait, 3.0f));
    if (auto* step = AddStep(Action(T::Wait, 5.0f))) step->AddAction(std::make_unique<TrainerTipStepAction>(secondTip));
    AddStep(Action(T::EndMatch), "EndMatch");
}

}  // namespace Quillory
