/*
 * Turns a connection level into paired block and release calls on the ability button and the local
 * player, with level 2 as the threshold.
 */
#include "match/BadConnectionEffects.h"

#include "abilities/OneAbillityBRInGameAbilitiesUI.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"

namespace Quillory::Match {

void BadConnectionEffects::ApplyLevel(int32_t level) {
    const bool hold = level >= 2;
    if (auto* button = AbilitySystem::UI::OneAbillityBRInGameAbilitiesUI::Instance()) {
        if (hold) {
            button->Block();
        } else {
            button->Unblock();
        }
    }
    // The button is handled before this lookup, so it still changes when no local player exists.
    const GameController* gc = GameController::Instance();
    PlayerBaseEntity* me = gc ? gc->LocalPlayer() : nullptr;
    if (!me) return;
    if (hold) {
        me->LockInputByConnection();
        me->BlockShootByConnection();
    } else {
        me->UnlockInputByConnection();
        me->UnblockShootByConnection();
    }
}

}  // namespace Quillory::Match
