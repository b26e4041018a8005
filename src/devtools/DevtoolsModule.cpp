/*
 * Connects the developer tools to the rest of the game. `RegisterTypes` makes their component
 * types known by name, with no build check, while `Wire` hands the match, the sign-in and the bots
 * the functions through which they reach the tools. Those functions look up the current world or
 * the settings when they are called, so later changes are seen without wiring again. `Wire`
 * creates the fire button and connects the lobby tools only where `IsDeveloperBuild` is true.
 */
#include "devtools/DevtoolsModule.h"

#include "bots/BaseBotAIController.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/InGameBotsManager.h"
#include "devtools/BotCharacterIDEnablerButton.h"
#include "devtools/BotDevSettings.h"
#include "devtools/BotsSettingsUI.h"
#include "devtools/DevLobbyTools.h"
#include "devtools/DebugLogWindow.h"
#include "devtools/CheckCollisionComponent.h"
#include "devtools/DebugButtonComponent.h"
#include "devtools/DebugButtonDoubleComponent.h"
#include "devtools/DebugButtonListComponent.h"
#include "devtools/DebugLabelComponent.h"
#include "devtools/DebugDragUI.h"
#include "devtools/DebugToggleComponent.h"
#include "devtools/DebugWindow.h"
#include "devtools/FPSCounter.h"
#include "devtools/DebugWindowButton.h"
#include "devtools/DevConsoleAbilitiesUI.h"
#include "devtools/DevConsoleBoolParamButton.h"
#include "devtools/DevConsoleButton.h"
#include "devtools/DevConsoleEnumParamButton.h"
#include "devtools/DevConsoleParamEditor.h"
#include "devtools/DevConsoleParamLabel.h"
#include "devtools/DevConsoleParamValueEditor.h"
#include "devtools/DevFireButton.h"
#include "devtools/DevLogsButton.h"
#include "devtools/DevPauseIndicator.h"
#include "devtools/LogFileToggle.h"
#include "devtools/LogFilesBrowserInDevConsole.h"
#include "devtools/TestEnemy.h"
#include "devtools/LogFullInfoWindow.h"
#include "devtools/LogOnDisable.h"
#include "devtools/LogWrapGrid.h"
#include "devtools/ObfuscationDemo.h"
#include "devtools/RealtimeDemoController.h"
#include "devtools/RealtimeDemoCubeController.h"
#include "devtools/ShaderChangerUI.h"
#include "devtools/ShaderOnSceneFinder.h"
#include "devtools/StorageDemo.h"
#include "devtools/LogWindow.h"
#include "devtools/LogLabelEntryView.h"
#include "devtools/TestBotsInitializator.h"
#include "match/scene/GameController.h"
#include "modes/hud/SpawnSideSelector.h"
#include "modes/start/DevGameStartController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "signin/AuthSceneController.h"

namespace Quillory {

bool DevtoolsModule::IsDeveloperBuild() {
#ifdef QUIL_DEVELOPER_BUILD
    // The macro decides at compile time, so in a release build the branches guarded by this call
    // do not run.
    return true;
#else
    return false;
#endif
}

bool DevtoolsModule::IsTestScene(std::string_view scene) {
    // Exact and case-sensitive: "NameTest" matches, "nametest" and "NameTest2" do not.
    return scene == "StorageTest" || scene == "NameTest" || scene == "RealtimeTest";
}

void DevtoolsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    DebugLogWindow::Register(registry);
    FPSCounter::Register(registry);
    LogLabelEntryView::Register(registry);
    // The offline training match needs its test bots in every build. The developer tools' types are
    // known to every build (templates name them); only the developer build's wiring creates them,
    // and the test scenes' components do nothing elsewhere.
    TestBotsInitializator::Register(registry);
    BotsSettingsUI::Register(registry);
    BotCharacterIDEnablerButton::Register(registry);
    LogOnDisable::Register(registry);
    ShaderOnSceneFinder::Register(registry);
    ShaderChangerUI::Register(registry);
    DebugToggleComponent::Register(registry);
    LogFullInfoWindow::Register(registry);
    LogWrapGrid::Register(registry);
    DebugWindow::Register(registry);
    DebugDragUI::Register(registry);
    DebugButtonListComponent::Register(registry);
    DebugLabelComponent::Register(registry);
    DebugButtonComponent::Register(registry);
    DebugButtonDoubleComponent::Register(registry);
    DebugWindowButton::Register(registry);
    LogFilesBrowserInDevConsole::Register(registry);
    LogFileToggle::Register(registry);
    DevFireButton::Register(registry);
    DevConsole::DevPauseIndicator::Register(registry);
    DevConsoleButton::Register(registry);
    // The base, enum and value controls each bind `paramName` under their own type, through the
    // helper in the base class.
    DevConsoleParamEditor::Register(registry);
    DevConsoleBoolParamButton::Register(registry);
    DevConsoleEnumParamButton::Register(registry);
    DevConsoleParamValueEditor::Register(registry);
    DevConsoleParamLabel::Register(registry);
    DevConsoleAbilitiesUI::Register(registry);
    DevLogsButton::Register(registry);
    TestEnemy::Register(registry);
    // The test scenes' components (reached only with --scene).
    StorageDemo::Register(registry);
    CheckCollisionComponent::Register(registry);
    ObfuscationDemo::Register(registry);
    RealtimeDemoController::Register(registry);
    RealtimeDemoCubeController::Register(registry);
}

// Call once per world: the subscriptions are detached and stay as long as the events do, so a
// second call would add a second set of handlers.
void DevtoolsModule::Wire(Engine::World& world) {
    // The match reads the developer fire button through this (never held in a release build).
    Engine::Services::Of(world).Bind<Match::IDeveloperFire>(std::make_shared<DevFireButton::Fire>());
    // A verbose build's sign-in opens the in-game log window.
    Quillory::AuthSceneController::S().showLogWindow = [] { Quillory::LogWindow::SetEnabled(true); };
    // The developer frame-rate overlay of the match (it shows only in developer builds).
    Quillory::Match::GameController::S().matchStarted.Add([] {
        // Looked up when the match starts, as the lambda captures nothing; this `world` is not the
        // parameter of `Wire`.
        auto& world = Engine::World::Current();
        // The handler runs at every match start, so an overlay that is already there is kept.
        if (!world.FindObjectOfType<Quillory::FPSCounter>(true)) {
            world.CreateGameObject("FPSCounter")->AddComponent<Quillory::FPSCounter>();
        }
        // The developer fire button, hidden until a developer shows it.
        if (IsDeveloperBuild() && !DevFireButton::Instance()) {
            // The new button's `Awake` sets `Instance` and hides it, so the check above finds it
            // at the next match start; without the template nothing is made.
            if (auto t = DebugWindow::LoadPrefab(DevFireButton::kTemplatePath)) Engine::Resources::Current().Instantiate(*t);
        }
    }).Detach();
    // The developer bot settings: the bots' characters and hits, the match start window's bot count.
    BotAI::InGameBotsManager::S().defaults.enabledCharacters = [] { return Quillory::BotDevSettings::EnabledCharacters(); };
    // The function is handed over, not its present value, so each call reads the setting as it
    // then stands.
    BotAI::BotLocalPlayerEntity::S().defaults.directHit = [] { return Quillory::BotDevSettings::DirectHit(); };
    // Getter and setter are passed as functions, so the start window works on the settings' count
    // and not on a copy of it.
    Quillory::Modes::DevGameStartController::GetLinks().botsCount = &Quillory::BotDevSettings::MyBotsCount;
    Quillory::Modes::DevGameStartController::GetLinks().setBotsCount = &Quillory::BotDevSettings::SetMyBotsCount;
    Engine::World::Current().Statics<Quillory::Hud::SpecificSpawnSelector>().defaults.spawnTestBots = [] {
        // With no initializator in the world, the request for test bots is dropped without an
        // error.
        if (auto* bots = Quillory::TestBotsInitializator::Instance()) bots->SpawnTestBots();
    };
    // Release builds skip this, so lobby starts and sign-in changes there add no panel, button or
    // log line through these tools.
    if (IsDeveloperBuild()) DevLobbyTools::Wire();
}

}  // namespace Quillory
