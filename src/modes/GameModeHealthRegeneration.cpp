/*
 * Reacts to the damage event shared by all players and runs at most one healing routine per player
 * id. A hit cancels the player's routine and, where this client owns the player, starts a new one
 * that waits, then heals in steps until full health, death or loss of the entity. The routines_
 * map ties the handler, the routine and the cleanup together.
 */
#include "modes/GameModeHealthRegeneration.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Modes {

using Match::PlayerBaseEntity;
using Match::PlayerEffectType;

void GameModeHealthRegeneration::Awake() {
    // The key is built from this object and the method, and OnDestroy must build the same one to
    // remove the handler.
    PlayerBaseEntity::S().AnyPlayerDamaged.Add(
        Engine::EventKey::Of(this, &GameModeHealthRegeneration::OnPlayerDamaged),
        [this](PlayerBaseEntity* p, float amount, CombatConstructionSystem::IDamageDealer* d) { OnPlayerDamaged(p, amount, d); }).Detach();
}

void GameModeHealthRegeneration::OnDestroy() {
    PlayerBaseEntity::S().AnyPlayerDamaged.Remove(Engine::EventKey::Of(this, &GameModeHealthRegeneration::OnPlayerDamaged));
    // Stops the routines directly, since StopFor erases entries and would invalidate this loop.
    for (auto& [id, handle] : routines_) StopCoroutine(handle);
    routines_.clear();
}

bool GameModeHealthRegeneration::IsRegenerating(const std::string& playerId) const {
    const auto it = routines_.find(playerId);
    // True during the pause as well as the healing. A routine ended by death leaves its entry
    // behind, hence the check that it still runs.
    return it != routines_.end() && it->second.IsRunning();
}

void GameModeHealthRegeneration::StopFor(const std::string& playerId) {
    const auto it = routines_.find(playerId);
    if (it == routines_.end()) return;
    StopCoroutine(it->second);
    routines_.erase(it);
}

void GameModeHealthRegeneration::OnPlayerDamaged(PlayerBaseEntity* player, float, CombatConstructionSystem::IDamageDealer*) {
    if (!player) return;
    const float max = player->MaxHealth();
    // A negative limit turns this test off. With a limit of 0.5, 60 of 100 health returns here and
    // 50 of 100 goes on.
    if (regenerationMinHealth >= 0.0f && max > 0.0f && player->CurrentHealth() / max > regenerationMinHealth) return;
    const std::string id = player->PlayerId();
    if (player->IsMine() && (!onlyMyPlayer || player->IsLocalPlayer())) {
        // Every hit restarts the pause.
        StopFor(id);
        routines_[id] = StartCoroutine(Regenerate(Engine::Ref<PlayerBaseEntity>(player), id));
        return;
    }
    // Players this client doesn't heal only lose a routine they may still have here, for example
    // after ownership moved.
    StopFor(id);
}

Engine::Routine GameModeHealthRegeneration::Regenerate(Engine::Ref<PlayerBaseEntity> player, std::string playerId) {
    if (auto* p = player.Get()) p->HideEffect(PlayerEffectType::HealParticleLoop);
    co_await Engine::WaitForSeconds(regenerationDelay);
    while (true) {
        // The entity may vanish during a wait, so it is fetched again on each pass.
        PlayerBaseEntity* p = player.Get();
        if (!p) break;
        if (p->IsKilled()) {
            p->HideEffect(PlayerEffectType::HealParticleLoop);
            co_return;
        }
        if (p->CurrentHealth() >= p->MaxHealth()) {
            p->HideEffect(PlayerEffectType::HealParticleLoop);
            break;
        }
        // With a maximum of 100 and a value of 0.15 each step asks for 15: from 40 health, four
        // full steps reach 100 and the next pass ends the routine.
        p->Heal(p->MaxHealth() * regenerationValue);
        p->ShowEffectUntilHidden(PlayerEffectType::HealParticleLoop);
        co_await Engine::WaitForSeconds(kStepSeconds);
    }
    routines_.erase(playerId);
}

void GameModeHealthRegeneration::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GameModeHealthRegeneration>("GameModeHealthRegeneration")
        .Field("regenerationMinHealth", &GameModeHealthRegeneration::regenerationMinHealth)
        .Field("regenerationDelay", &GameModeHealthRegeneration::regenerationDelay)
        .Field("regenerationValue", &GameModeHealthRegeneration::regenerationValue)
        .Field("onlyMyPlayer", &GameModeHealthRegeneration::onlyMyPlayer);
}

}  // namespace Quillory::Modes
