/*
 * Lays out the training battle as a chain of steps: show the training screen in the lobby, create
 * the tips object while waiting for the first spawn, move the player while waiting for the round,
 * show two timed tips, and activate the tips object for the rest of the match. The steps depend on
 * their order, because tips_ is filled in the second and used in the last.
 */
#include "tutorial/TrainingBattleTutorial.h"

#include "core/singletons/CoroutineRunner.h"
#include "lobby/LobbyController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "progression/tasks/GameTaskActionTypes.h"
#include "tutorial/BattleRoyaleTrainingTipsController.h"
#include "tutorial/CompoundTagBehaviour.h"
#include "tutorial/CompoundTagRegistry.h"
#include "tutorial/TrainerTipStepAction.h"
#include "tutorial/TutorialEnterTraining.h"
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

TrainingBattleTutorial::~TrainingBattleTutorial() {
    auto* world = Engine::World::CurrentOrNull();
    // The wait runs on the shared runner and could outlive this tutorial, so it is stopped here; a
    // missing or quitting world is left alone.
    if (world && !world->IsQuitting()) ::Core::CoroutineRunner::StopAndClear(waitForLobby_);
}

void TrainingBattleTutorial::BuildSteps() {
    using T = GameTaskActionType;
    // The tips' texts are looked up now, when the tutorial loads.
    const std::string firstTip = Localisation::Localization::Get("key_0011");
    const std::string secondTip = Localisation::Localization::Get("key_0012");
    if (auto* step = AddStep(Action(T::EnterMatch), "GoToBattle")) {
        // A stopped step leaves no wait behind to show the screen later.
        step->AddAction(std::make_unique<TutorialStepActionHandler>(
            [this] {
                ::Core::CoroutineRunner::StopAndClear(waitForLobby_);
                // RunWhen holds the screen back until the lobby exists, as the step may start
                // before it. The handle is kept so that the stop callback and the destructor can
                // cancel the wait.
                waitForLobby_ = ::Core::CoroutineRunner::RunWhen(
                    [] { return Lobby::LobbyController::Instance() != nullptr; }, [] { TutorialEnterTraining::Show(); });
            },
            [this] { ::Core::CoroutineRunner::StopAndClear(waitForLobby_); }));
    }
    if (auto* step = AddStep(Action(T::WaitFirstSpawn))) {
        step->AddAction(std::make_unique<TutorialStepActionHandler>([this] {
            const auto tpl = Engine::Resources::Current().LoadTemplate(BattleRoyaleTrainingTipsController::kTemplate);
            auto* go = tpl ? Engine::Resources::Current().Instantiate(*tpl) : nullptr;
            tips_ = go ? go->GetComponentInChildren<BattleRoyaleTrainingTipsController>(true) : nullptr;
            // Without the object the tutorial still goes on; the last step finds tips_ empty and
            // activates nothing.
            if (!tips_) {
                Engine::Debug::LogError(std::string("[Tutorial] no training tips: \"") +
                                        BattleRoyaleTrainingTipsController::kTemplate + "\" is missing");
            }
        }));
    }
    if (auto* step = AddStep(Action(T::StartRound))) {
        step->AddAction(std::make_unique<TutorialStepActionHandler>([] {
            auto* gc = Match::GameController::Instance();
            auto* me = gc ? gc->LocalPlayer() : nullptr;
            auto* point = CompoundTagRegistry::Instance().GetUnique(kSpawnTag);
            if (!me || !point) {
                Engine::Debug::LogError(std::string("[Tutorial] the training spawn point \"") + kSpawnTag +
                                        "\" or the local player is missing; the player stays where it was placed");
                return;
            }
            // Only the position is taken from the tagged point; the player's rotation is left as
            // it is.
            if (auto* main = me->mainTransform()) main->SetPosition(point->transform()->position());
        }));
    }
    // The four waits alternate between pause and tip: 3 s of nothing, the first tip for 4 s, 3 s
    // of nothing, the second for 5 s, 15 s in all. The second pause also gives the banner time to
    // finish hiding the first tip, so the second needn't wait for it.
    AddStep(Action(T::Wait, 3.0f));
    if (auto* step = AddStep(Action(T::Wait, 4.0f))) step->AddAction(std::make_unique<TrainerTipStepAction>(firstTip));
    AddStep(Action(T::Wait, 3.0f));
    if (auto* step = AddStep(Action(T::Wait, 5.0f))) step->AddAction(std::make_unique<TrainerTipStepAction>(secondTip));
    if (auto* step = AddStep(Action(T::EndMatch), "EndMatch")) {
        step->AddAction(std::make_unique<TutorialStepActionHandler>([this] {
            if (auto* tips = tips_.Get()) tips->Activate();
        }));
    }
}

}  // namespace Quillory
