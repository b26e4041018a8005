/*
 * Connects the battle-royale zone and the area strikes in both directions: they receive callbacks
 * that read the mode, the round and the local player, and the battle-royale mode receives
 * callbacks that choose, start and stop them. Callbacks that need a live controller look it up at
 * each call, so the wiring can run before one exists. Until then the queries answer false, 0 or
 * null and the commands do nothing.
 */
#include "bootstrap/MatchWorldWiring.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "match/stats/PlayerStatistics.h"
#include "match/world/BattleRoyaleAreaDamageController.h"
#include "matchbase/BattleRoyaleZone.h"
#include "modes/BaseGameModeController.h"
#include "modes/BattleRoyaleGameModeController.h"

namespace Bootstrap {

using Quillory::Match::GameController;
using Quillory::Match::GameMode;

namespace {
bool RoundInProgress() {
    // Without a mode controller no round counts as running.
    const auto* mode = Quillory::Modes::BaseGameModeController::Instance();
    return mode && mode->currentGameState == Quillory::Modes::CurrentGameState::RoundInProgress;
}
}  // namespace

void WireMatchWorld() {
    auto& zone = Quillory::Match::BattleRoyaleZone::S().defaults;
    zone.isOfflineMode = [] {
        const auto* gc = GameController::Instance();
        return gc && gc->isOfflineMode;
    };
    zone.currentMode = [] {
        // The match controller's own link is read at call time, so it may be set after this
        // wiring; while it is unset the mode is None.
        const auto& mode = GameController::S().defaults.currentMode;
        return mode ? mode() : GameMode::None;
    };
    zone.roundInProgress = &RoundInProgress;
    zone.isLocalPlayer = [](const Quillory::Match::IRegisteredPlayer& player) {
        // A registered player of another class fails the cast and counts as not local.
        const auto* entity = dynamic_cast<const Quillory::Match::PlayerBaseEntity*>(&player);
        return entity && entity->IsLocalPlayer();
    };
    // The zone warning of the battle-royale display and the training arrow are not built yet:
    // their links stay unset and the zone shows nothing through them.

    auto& strikes = Quillory::Match::BattleRoyaleAreaDamageController::S().defaults;
    // This copies the function as it stands now, so it has to follow the assignment of
    // zone.currentMode; placed earlier, it would copy whatever the link held before.
    strikes.currentMode = zone.currentMode;
    strikes.roundInProgress = &RoundInProgress;
    strikes.battlesCount = [] {
        return Quillory::Match::PlayerStatistics::Get(Quillory::Match::PlayerStatistics::RankedBattles);
    };
    strikes.localPlayer = []() -> Quillory::Match::IRegisteredPlayer* {
        const auto* gc = GameController::Instance();
        return gc ? gc->LocalPlayer() : nullptr;
    };

    // The battle-royale mode drives both: the scenario from the plugin's answer, the start with
    // the round and the stop with the match's end.
    using Quillory::Match::BattleRoyaleAreaDamageController;
    using Quillory::Match::BattleRoyaleZone;
    auto& br = Quillory::Modes::BattleRoyaleGameModeController::BrS().defaults;
    br.zoneScenarioCount = [] {
        const auto* z = BattleRoyaleZone::Instance();
        return z ? z->ScenarioCount() : 0;
    };
    // The index is passed on unchecked; zoneScenarioCount above gives the caller the count to
    // choose within.
    br.selectZoneScenario = [](int32_t index) {
        if (auto* z = BattleRoyaleZone::Instance()) z->SelectScenario(index);
    };
    br.startZone = [] {
        if (auto* z = BattleRoyaleZone::Instance()) z->StartZone();
    };
    br.stopZone = [] {
        if (auto* z = BattleRoyaleZone::Instance()) z->Stop();
    };
    br.startStrikes = [] {
        if (auto* s = BattleRoyaleAreaDamageController::Instance()) s->StartStrikes();
    };
    br.stopStrikes = [] {
        if (auto* s = BattleRoyaleAreaDamageController::Instance()) s->StopStrikes();
    };
}

}  // namespace Bootstrap
