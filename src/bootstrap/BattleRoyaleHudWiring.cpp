/*
 * Connects the battle-royale mode, the match controller, the bots and the zone to the screens that
 * show them, by filling their default hooks with small functions. Almost every hook looks up its
 * target when it is called and does not keep a pointer, so the wiring can run before any match
 * scene exists and stays valid when scenes change. A missing target makes a hook do nothing or
 * give a neutral answer. The end of the match is the exception, as it goes on to the result screen
 * even without a display.
 */
#include "bootstrap/BattleRoyaleHudWiring.h"

#include "bootstrap/MatchEndWiring.h"

#include "bots/InGameBotsManager.h"
#include "core/settings/Defs.h"
#include "devtools/TestBotsInitializator.h"
#include "match/room/PhotonConnectionManager.h"
#include "match/scene/GameController.h"
#include "match/world/SpawnSystemController.h"
#include "matchbase/BattleRoyaleZone.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/hud/BattleRoyaleRoundStartUI.h"
#include "modes/hud/BattleRoyaleUI.h"
#include "modes/hud/InGameUI.h"
#include "modes/hud/SpawnSideSelector.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/tween/TweenComponents.h"

namespace Bootstrap {

using Quillory::Hud::BattleRoyaleRoundStartUI;
using Quillory::Hud::BattleRoyaleUI;
using Quillory::Hud::InGameUI;
using Quillory::Modes::BattleRoyaleGameModeController;

namespace {

// The display of the live battle-royale mode.
BattleRoyaleUI* Hud() {
    // Null at any of three points: no live mode, a mode without a UI object, or a UI object
    // without this component. Callers have to check the result.
    auto* mode = BattleRoyaleGameModeController::BrInstance();
    auto* ui = mode ? mode->Ui() : nullptr;
    return ui ? ui->GetComponent<BattleRoyaleUI>() : nullptr;
}

// The spawn-zone choice: the match controller's side decision and zone messages, the mode's
// screen and landing, and the test bots after the choice.
void WireSpawnZoneChoice() {
    using Quillory::Hud::SpecificSpawnSelector;
    using Quillory::Match::GameController;
    using Quillory::Match::SpawnSystemController;
    // These are the hook slots of the match controller, not the controller itself, so they can be
    // set before one exists.
    auto& gc = GameController::S().defaults;
    gc.spawnSelectionExists = [] { return SpecificSpawnSelector::Instance() != nullptr; };
    gc.setMainChooser = [](bool main) {
        if (auto* s = SpecificSpawnSelector::Instance()) s->SetMainChooser(main);
    };
    gc.setRespawnZone = [](int32_t zone, const std::string& first, const std::string& second) {
        if (auto* s = SpecificSpawnSelector::Instance()) s->ApplyZoneChoice(zone, first, second);
    };
    gc.chosenSpawnPoint = []() -> std::optional<GameController::SpawnPose> {
        const auto* s = SpecificSpawnSelector::Instance();
        auto* spawn = SpawnSystemController::Instance();
        // A negative index means that no zone was chosen, while 0 is a valid choice. No pose is
        // returned in that case, nor when the selector, the spawn system or the point itself is
        // missing.
        if (!s || !spawn || s->chosenSpawnPointIndex < 0) return std::nullopt;
        const auto point = spawn->GetSpawnPointByIndex(s->chosenSpawnPointIndex);
        if (!point) return std::nullopt;
        return GameController::SpawnPose{point->Position(), point->rotation};
    };
    auto& br = BattleRoyaleGameModeController::BrS().defaults;
    br.showSpawnZoneSelector = [] {
        if (auto* s = SpecificSpawnSelector::Instance()) s->Show();
    };
    br.placeAtChosenZone = [] {
        auto* s = SpecificSpawnSelector::Instance();
        // The selector gets the first say: when it reports a landing without a zone, the player
        // must not be placed a second time at a spawn point.
        if (s && s->LandWithoutZone()) return;
        // This gc is the live controller and hides the hook slots of the same name outside the
        // lambda.
        if (auto* gc = GameController::Instance()) gc->PlaceAtSpawnPoint();
    };
    // Bots take the zones left over after the choice; without one they ask the spawn system.
    BotAI::InGameBotsManager::S().defaults.takeSpecificSpawnPoint = [](glm::vec3& position, glm::quat& rotation) {
        // False tells the bots' manager that no point was taken, and both output arguments then
        // keep the values they came with. They are written only together, just before true is
        // returned.
        auto* s = SpecificSpawnSelector::Instance();
        const auto point = s ? s->TakeNextSpawnPoint() : nullptr;
        if (!point) return false;
        position = point->Position();
        rotation = point->rotation;
        return true;
    };
    auto& selector = Engine::World::Current().Statics<SpecificSpawnSelector>().defaults;
    selector.enteredAsNewGame = [] {
        const auto* manager = Quillory::Match::PhotonConnectionManager::Instance();
        // Without a connection manager the answer is false, so the match does not count as a new
        // game.
        return manager && manager->Mode() == Quillory::Match::PhotonConnectionManager::ConnectionMode::NewGame;
    };
    selector.spawnTestBots = [] {
        if (auto* bots = Quillory::TestBotsInitializator::Instance()) bots->SpawnTestBots();
    };
}

}  // namespace

void WireBattleRoyaleHud() {
    auto& br = BattleRoyaleGameModeController::BrS().defaults;
    br.gameModeUiParent = []() -> Engine::Transform* {
        auto* root = InGameUI::Instance();
        if (!root) return nullptr;
        // The mode's UI goes under the dedicated parent when the in-game UI has one, otherwise
        // directly under its root. Null means that there is no in-game UI at all.
        return root->parentForGameModeUI ? root->parentForGameModeUI.Get() : root->transform();
    };
    br.bindUi = [](Engine::GameObject& ui, BattleRoyaleGameModeController& mode) {
        // The component is taken from the object passed in and not through Hud(), which finds it
        // only once the mode itself returns that object from Ui().
        if (auto* hud = ui.GetComponent<BattleRoyaleUI>()) hud->BindModeController(mode);
    };
    br.showRespawnTimer = [](bool isLocalPlayer, int32_t seconds, const std::string& name) {
        if (auto* hud = Hud()) hud->ShowRespawnTimer(isLocalPlayer, seconds, name);
    };
    br.showLocalRespawnFinalPart = [](bool shown) {
        if (auto* hud = Hud()) hud->ShowLocalRespawnFinalPart(shown);
    };
    br.hideMatchControls = [] {
        if (auto* hud = Hud()) hud->HideMatchControls();
    };
    // The round's start: the prepare label goes and the alive controls come.
    br.hidePrepareToStart = [] {
        if (auto* hud = Hud()) hud->OnRoundStarted();
    };
    br.showSpectatorExit = [] {
        if (auto* hud = Hud()) hud->ShowSpectatorExit();
    };
    br.endOfMatch = [](Quillory::Match::MatchResult result, int32_t winner, int32_t smallest,
                       const BattleRoyaleGameModeController::ScoreTable& scores) {
        // A mode without its display still ends on the result screen.
        if (auto* hud = Hud()) {
            // The display gets the same four values as the direct call below, so a change to the
            // result's data has to be made on both branches.
            hud->StartEndOfMatch(result, winner, smallest, scores);
        } else {
            StartMatchResult(result, winner, smallest, scores);
        }
    };
    br.showRoundStart = [] {
        auto* hud = Hud();
        // Both the display and its round-start screen are optional, so either one missing skips
        // the presentation.
        if (auto* screen = hud ? hud->roundStartUI.Get() : nullptr) {
            (void)screen->PresentationDuration();
            screen->Show();
        }
    };
    // Without a display or round-start screen nothing waits.
    br.roundStartMapFinished = [] {
        auto* hud = Hud();
        auto* screen = hud ? hud->roundStartUI.Get() : nullptr;
        return !screen || screen->IsMapFinished();
    };
    // This hook belongs to the zone's statics and not to the mode's, though it draws on the mode's
    // display: a warning raised while no mode is live is dropped.
    Quillory::Match::BattleRoyaleZone::S().defaults.showZoneWarning = [](glm::vec3 start, glm::vec3 target) {
        if (auto* hud = Hud()) hud->ShowZoneWarning(start, target);
    };
    WireSpawnZoneChoice();
    BattleRoyaleUI::Statics& hudStatics = Engine::World::Current().Statics<BattleRoyaleUI>();
    // The reward: computed on the device, sent in one batch, shown on the result screen.
    hudStatics.defaults.openRewardWindow = &OpenMatchResult;
}

}  // namespace Bootstrap
