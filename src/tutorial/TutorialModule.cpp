/*
 * Connects the tutorials to the rest of the game in two parts. RegisterTypes passes the component
 * registry to the tutorial components, which register themselves. Wire binds the joystick hint
 * service and gives the match zone, the task actions, the loader and the trophy road the functions
 * through which they reach the tutorials. The zone and trophy road callbacks look their target up
 * when called, so it need not exist while Wire runs.
 */
#include "tutorial/TutorialModule.h"

#include <memory>

#include "core/scene/Loader.h"
#include "progression/tasks/GameTaskActionTypes.h"
#include "progression/trophyroad/TrophyRoadModel.h"
#include "tutorial/BaseHint.h"
#include "tutorial/BattleRoyaleTrainingTipsController.h"
#include "tutorial/FirstStepsTutorialGameModeController.h"
#include "tutorial/FirstStepsTutorialUI.h"
#include "tutorial/HintsController.h"
#include "tutorial/TutorialArrowZonePointer.h"
#include "tutorial/TutorialColliderForArrow.h"
#include "tutorial/TutorialColorBlinkOnEnable.h"
#include "tutorial/TutorialZonePointForArrow.h"
#include "matchbase/BattleRoyaleZone.h"
#include "tutorial/TutorialGeniusPlayerHandler.h"
#include "tutorial/TutorialSpamBannerUI.h"
#include "tutorial/TutorialEnterName.h"
#include "tutorial/CompoundTagBehaviour.h"
#include "tutorial/GameTaskActionAuthenticate.h"
#include "tutorial/GameTaskActionChangeSlide.h"
#include "tutorial/GameTaskActionClickButton.h"
#include "tutorial/GameTaskActionMoveToTaggedObjects.h"
#include "tutorial/GameTaskActionWait.h"
#include "tutorial/GameTaskActionWaitFirstSpawn.h"
#include "tutorial/TrainerTipsController.h"
#include "tutorial/TutorialSystem.h"
#include "tutorial/TutorialEnterTraining.h"
#include "tutorial/TutorialTestController.h"
#include "tutorial/JoystickTapHintService.h"
#include "tutorial/WrongEnemyTapChecker.h"
#include "platform/engine/Services.h"

namespace Quillory {

// A new tutorial component needs its own line here for its Register to run; that is where a class
// such as TutorialSpamBannerUI gives its type name and its references.
void TutorialModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    BaseHint::Register(registry);
    PrefabHint::Register(registry);
    HintsController::Register(registry);
    BattleRoyaleTrainingTipsController::Register(registry);
    TutorialEnterName::Register(registry);
    CompoundTagBehaviour::Register(registry);
    TrainerTipsController::Register(registry);
    TutorialEnterTraining::Register(registry);
    TutorialTestController::Register(registry);
    WrongEnemyTapChecker::Register(registry);
    FirstStepsTutorialUI::Register(registry);
    FirstStepsTutorialGameModeController::Register(registry);
    TutorialSpamBannerUI::Register(registry);
    TutorialGeniusPlayerHandler::Register(registry);
    TutorialColorBlinkOnEnable::Register(registry);
    TutorialArrowZonePointer::Register(registry);
    TutorialZonePointForArrow::Register(registry);
    TutorialColliderForArrow::Register(registry);
}

// Apart from the hint service, which is created at once, this only stores functions: the loader is
// handed TutorialSystem::Init without it being run here.
void TutorialModule::Wire(Engine::World& world) {
    // Bound under the interface type, so match code can ask for IJoystickTapHint without knowing
    // the tutorial class behind it.
    Engine::Services::Of(world).Bind<Match::IJoystickTapHint>(std::make_shared<JoystickTapHintService>());
    // The training zone shows its arrow when the local player strays.
    Match::BattleRoyaleZone::S().defaults.showTutorialArrow = [] {
        // With no pointer instance at the time of the call, nothing is shown.
        if (auto* pointer = TutorialArrowZonePointer::Instance()) pointer->Show(true);
    };
    using T = GameTaskActionType;
    // Each factory call returns a new action owned by the caller, so two tasks of the same type do
    // not share an action's state. A further tutorial action type needs its own entry here.
    GameTaskActionTypes::Add(T::Wait, [] { return std::make_unique<GameTaskActionWait>(); });
    GameTaskActionTypes::Add(T::MoveToTageedObject, [] { return std::make_unique<GameTaskActionMoveToTaggedObjects>(); });
    GameTaskActionTypes::Add(T::ClickButton, [] { return std::make_unique<GameTaskActionClickButton>(); });
    GameTaskActionTypes::Add(T::WaitFirstSpawn, [] { return std::make_unique<GameTaskActionWaitFirstSpawn>(); });
    GameTaskActionTypes::Add(T::Authenticate, [] { return std::make_unique<GameTaskActionAuthenticate>(); });
    GameTaskActionTypes::Add(T::ChangeSlide, [] { return std::make_unique<GameTaskActionChangeSlide>(); });
    // Created right after the configuration system and the remote configurations; it rebuilds
    // itself after each progress synchronisation and inside the lobby's Shown.
    ::Core::Loader::AddManagerInitializer("Tutorial", &TutorialSystem::Init);
    // Lets the trophy road ask about tutorials without depending on their classes. While there is
    // no tutorial system the answer is false.
    Sources::Scripts::TrophyRoad::TrophyRoadModel::GetLinks().hasRunningTutorial = [] {
        const auto* system = TutorialSystem::Instance();
        return system && system->HasRunningTutorial();
    };
}

}  // namespace Quillory
