/*
 * Reads a player's ammunition count, from the bots' lookup or the local player entity, and raises
 * the win or lose event of the first condition.
 */
#include "match/combat/weapons/CombatConditionAmmoPlayer.h"

#include "combat/CombatFields.h"
#include "match/combat/weapons/CombatPlayerAmmo.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/weapons/AmmoController.h"

namespace CombatConstructionSystem {

void CombatConditionAmmoPlayer::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionAmmoPlayer>(registry, "CombatConditionAmmoPlayer")
        .Execution()
        .Ref("playerDamagable", &CombatConditionAmmoPlayer::playerDamagable)
        .Value("onlyEquals", &CombatConditionAmmoPlayer::onlyEquals)
        .Conditions("conditions", &CombatConditionAmmoPlayer::conditions);
}

void CombatConditionAmmoPlayer::OnExecute() {
    Quillory::Match::PlayerBaseEntity* player = CombatPlayerAmmo::PlayerOf(playerDamagable.Get());
    if (!player) return;
    float count = 0;
    if (player->IsBot()) {
        // The lookup may not be set yet, and calling an empty std::function throws, so it is
        // tested first. A bot without a controller counts as 0.
        auto& bots = BotAmmo();
        Quillory::Match::AmmoController* ammo = bots ? bots(player->PlayerId()) : nullptr;
        count = ammo ? ammo->CurrentAmmoCount() : 0;
    } else {
        // A human player without a local entity ends here with no event, whereas one that merely
        // lacks a controller is compared as 0.
        if (!CombatPlayerAmmo::LocalEntityOf(player)) return;
        Quillory::Match::AmmoController* ammo = CombatPlayerAmmo::AmmoOf(player);
        count = ammo ? ammo->CurrentAmmoCount() : 0;
    }
    if (conditions.empty()) return;
    const CombatConditionInfoInteger& first = conditions.front();
    const float value = static_cast<float>(first.value);
    // With a threshold of 3, a count of 5 holds by default but loses under onlyEquals.
    const bool holds = onlyEquals ? count == value : count >= value;
    (holds ? first.combatEventExecution : first.loseConditionEventExecution).Invoke(this, nullptr);
}

}  // namespace CombatConstructionSystem
