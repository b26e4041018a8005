/*
 * Gives the battle-royale mode its access to the rest of the match through hooks: the mode
 * selection, the zone, the area strikes, the pools, the camera and the pickables. The hooks look
 * up the live objects when they are called, and a missing object reads as false or 0 or makes the
 * action do nothing. One link runs the other way: a handler on the pickables' shared event reports
 * pickups to the mode.
 */
#include "bootstrap/BattleRoyaleModeWiring.h"

#include "core/platform/TapticImpacter.h"
#include "core/pools/PoolManager.h"
#include "core/settings/Defs.h"
#include "core/tools/RandomSource.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/BattleRoyaleAreaDamageController.h"
#include "match/world/pickables/AbilityPickableItem.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"
#include "matchbase/BattleRoyaleZone.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/GlobalGameModeInfo.h"

namespace Bootstrap {

using Quillory::Modes::BattleRoyaleGameModeController;
using Quillory::Modes::GlobalGameModeInfo;

// Meant to run once for a world. The hooks are plain assignments that a second run would only
// replace, but the handler on AnyPicked is added, so a second run would add another one.
void WireBattleRoyaleMode() {
    auto& br = BattleRoyaleGameModeController::BrS().defaults;
    br.isDemoBuild = [] { return Core::Defs::IsDemoBuild(); };
    br.currentMode = [] { return GlobalGameModeInfo::CurrentGameMode(); };
    br.specificSpawn = [] {
        const auto s = GlobalGameModeInfo::Selection();
        // With no selection made, this and the test-bots question below both answer false.
        return s && s->BrSpecificSpawn;
    };
    br.testBotsMap = [] {
        const auto s = GlobalGameModeInfo::Selection();
        return s && s->TestBotsMap;
    };
    using Quillory::Match::BattleRoyaleAreaDamageController;
    using Quillory::Match::BattleRoyaleZone;
    br.zoneScenarioCount = [] {
        const auto* zone = BattleRoyaleZone::Instance();
        // A count of 0 stands for a missing zone as well as for one without scenarios, so check it
        // before picking an index.
        return zone ? zone->ScenarioCount() : 0;
    };
    br.selectZoneScenario = [](int32_t index) {
        if (auto* zone = BattleRoyaleZone::Instance()) zone->SelectScenario(index);
    };
    br.startZone = [] {
        if (auto* zone = BattleRoyaleZone::Instance()) zone->StartZone();
    };
    br.stopZone = [] {
        if (auto* zone = BattleRoyaleZone::Instance()) zone->Stop();
    };
    br.startStrikes = [] {
        if (auto* strikes = BattleRoyaleAreaDamageController::Instance()) strikes->StartStrikes();
    };
    br.stopStrikes = [] {
        if (auto* strikes = BattleRoyaleAreaDamageController::Instance()) strikes->StopStrikes();
    };
    br.checkOutsideZone = [](Quillory::Match::PlayerBaseEntity& player, glm::vec3 position) {
        auto* zone = Quillory::Match::BattleRoyaleZone::Instance();
        // Only the step to the outside is reported here; a position inside the zone leaves the
        // player's state as it was.
        if (zone && zone->IsOutside(position)) zone->SetPlayerOutside(true, player.PlayerId());
    };
    // A float holds whole numbers up to 2^24 exactly, so neither the cast nor the division rounds:
    // 4194304 gives 0.25, and 16777215 stays just below 1.
    br.random01 = [] { return static_cast<float>(Core::RandomSource::Shared().Next(1 << 24)) / float(1 << 24); };
    br.preparePools = [] {
        if (auto* pools = Core::PoolManager::Instance()) pools->Prepare();
    };
    br.poolsPreparing = [] {
        const auto* pools = Core::PoolManager::Instance();
        // Without a pool manager nothing is being prepared, so a mode that waits on this goes
        // straight on.
        return pools && pools->IsPreparing();
    };
    // The camera follows the revived or respawned local player again, with a heavy impulse.
    br.refocusLocalPlayer = [](Quillory::Match::PlayerBaseEntity& player) {
        if (auto* camera = Quillory::Match::PlayerCameraController::instance()) camera->SetTarget(player.mainTransform());
        Core::TapticImpacter::TapticHit(3);
    };
    // Every pickable picked in the match reaches the mode while it follows the players' events.
    Quillory::Match::PickableManager::S().AnyPicked.Add(
        [](Quillory::Match::PickableItem* item, Quillory::Match::PlayerBaseEntity* picker) {
            auto* mode = BattleRoyaleGameModeController::BrInstance();
            // The event is shared by all pickables and can fire when no mode is live or before the
            // mode listens to its players; such pickups are skipped.
            if (!mode || !item || !mode->ArePlayerEventsSubscribed()) return;
            const auto* ability = dynamic_cast<Quillory::Match::AbilityPickableItem*>(item);
            // Only abilities carry a rarity, so other pickables report 0. Go by the pickable type,
            // not the rarity, to tell them apart.
            mode->OnPickableCollected(item->pickableType, ability ? static_cast<int32_t>(ability->rarity) : 0, picker);
        });
    // The pickables manager's throw, once it has set the player's link.
    br.throwGem = [](glm::vec3 from, glm::vec3 to) {
        // The link is read at each throw, not copied here, because it may be set after this wiring
        // has run. While it is empty the throw does nothing.
        const auto& throwGem = Quillory::Match::PlayerBaseEntity::S().defaults.throwGem;
        if (throwGem) throwGem(from, to);
    };
}

}  // namespace Bootstrap
