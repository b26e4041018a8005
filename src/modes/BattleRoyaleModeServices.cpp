/*
 * Answers the battle-royale mode's questions from state held elsewhere: the global mode selection,
 * the camera and the pool manager. The class keeps no state, so each call reads the current value.
 * A missing selection, camera or manager gives a default or does nothing.
 */
#include "modes/BattleRoyaleModeServices.h"

#include "core/platform/TapticImpacter.h"
#include "core/pools/PoolManager.h"
#include "core/settings/Defs.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "modes/GlobalGameModeInfo.h"

namespace Quillory::Modes {

bool BattleRoyaleModeServices::IsDemoBuild() {
    return Core::Defs::IsDemoBuild();
}

Match::GameMode BattleRoyaleModeServices::CurrentMode() {
    return GlobalGameModeInfo::CurrentGameMode();
}

// Without a selection the answer is false, the same as an entry with the option off.
bool BattleRoyaleModeServices::SpecificSpawn() {
    const auto s = GlobalGameModeInfo::Selection();
    return s && s->BrSpecificSpawn;
}

// Just two option values select another pickup kind; an absent selection or a number outside those
// two gives Charged.
Abilities::AbilityPickups BattleRoyaleModeServices::BattleRoyalePickups() {
    using Abilities::AbilityPickups;
    const auto s = GlobalGameModeInfo::Selection();
    if (!s) return AbilityPickups::Charged;
    switch (s->AdditionalGameModeOption) {
        case static_cast<int32_t>(AbilityPickups::Picked):
            return AbilityPickups::Picked;
        case static_cast<int32_t>(AbilityPickups::PickedWithGadget):
            return AbilityPickups::PickedWithGadget;
        default:
            return AbilityPickups::Charged;
    }
}

bool BattleRoyaleModeServices::TestBotsMap() {
    const auto s = GlobalGameModeInfo::Selection();
    return s && s->TestBotsMap;
}

void BattleRoyaleModeServices::RefocusLocalPlayer(Match::PlayerBaseEntity& player) {
    // The camera may not exist yet; the haptic hit is sent either way.
    if (auto* camera = Match::PlayerCameraController::instance()) camera->SetTarget(player.mainTransform());
    Core::TapticImpacter::TapticHit(3);
}

void BattleRoyaleModeServices::PreparePools() {
    if (auto* pools = Core::PoolManager::Instance()) pools->Prepare();
}

// Polled after PreparePools. With no pool manager it returns false, so a caller waiting for the
// pools doesn't wait forever.
bool BattleRoyaleModeServices::PoolsPreparing() {
    const auto* pools = Core::PoolManager::Instance();
    return pools && pools->IsPreparing();
}

}  // namespace Quillory::Modes
