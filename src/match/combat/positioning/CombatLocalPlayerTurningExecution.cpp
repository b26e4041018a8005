/*
 * Sets a controller flag, picked by the subclass through Flag, when the body runs, and clears it
 * on reset through the entity that the body remembered.
 */
#include "match/combat/positioning/CombatLocalPlayerTurningExecution.h"

#include "match/player/control/MyLocalPlayerEntity.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/GameObject.h"

namespace CombatConstructionSystem {

void CombatLocalPlayerTurningExecution::OnExecute() {
    auto* player = dynamic_cast<Quillory::Match::PlayerBaseEntity*>(GetCombatUnit());
    if (!player || !player->IsLocalPlayer()) return;
    if (auto* local = player->GetComponent<Quillory::Match::LocalPlayerEntity>()) localEntity = local;
    SetFlag(true);
}

void CombatLocalPlayerTurningExecution::OnReset() {
    SetFlag(false);
}

void CombatLocalPlayerTurningExecution::SetFlag(bool on) {
    // Before a body has found a local entity there is nothing to cast, so a reset then leaves the
    // flag alone.
    auto* mine = dynamic_cast<Quillory::Match::MyLocalPlayerEntity*>(localEntity.Get());
    if (mine && mine->controller) Flag(*mine->controller) = on;
}

}  // namespace CombatConstructionSystem
