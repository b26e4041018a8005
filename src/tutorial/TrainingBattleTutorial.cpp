#include "tutorial/TrainingBattleTutorial.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/localisation/Localization.h"
#include "progression/tasks/GameTaskActionTypes.h"
#include "tutorial/CompoundTagBehaviour.h"
#include "tutorial/CompoundTagRegistry.h"
#include "tutorial/TrainerTipStepAction.h"
#include "tutorial/TutorialStepActionHandler.h"

namespace Quillory {

namespace {
std::unique_ptr<GameTaskActionAbstract> Action(GameTaskActionType type, float seconds = 0.0f) {
    GameTaskActionSettings settings;
    settings.Type = type;
    settings.FloatParam = seconds;
    return GameTaskActionTypes::CreateDefault(settings);
}
}  // namespace

void TrainingBattleTutorial::MoveLocalPlayerToSpawnPoint() {
    auto* game = Match::GameController::Instance();
    auto* player = game ? game->LocalPlayer() : nullptr;
    auto* point = CompoundTagRegistry::Instance().GetUnique(kSpawnPointTag);
    if (!player || !point || !player->mainTransform()) return;
    player->mainTransform()->SetPosition(point->transform()->position());
}

void TrainingBattleTutorial::BuildSteps() {
    using T = GameTaskActionType;
    // The tips' texts are looked up now, when the tutorial loads.
    const std::string firstTip = Localisation::Localization::Get("key_0011");
    const std::string secondTip = Localisation::Localization::Get("key_0012");
    AddStep(Action(T::EnterMatch), "GoToBattle");
    AddStep(Action(T::WaitFirstSpawn));
    if (auto* step = AddStep(Action(T::StartRound))) {
        step->AddAction(std::make_unique<TutorialStepActionHandler>(&TrainingBattleTutorial::MoveLocalPlayerToSpawnPoint));
    }
    AddStep(Action(T::Wait, 3.0f));
    if (auto* step = AddStep(Action(T::Wait, 4.0f))) step->AddAction(std::make_unique<TrainerTipStepAction>(firstTip));
    AddStep(Action(T::Wait, 3.0f));
    if (auto* step = AddStep(Action(T::Wait, 5.0f))) step->AddAction(std::make_unique<TrainerTipStepAction>(secondTip));
    AddStep(Action(T::EndMatch), "EndMatch");
}

}  // namespace Quillory
