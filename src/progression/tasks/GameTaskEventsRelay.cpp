/*
 * Listens to the global kill, damage, pickup and ability events and raises its own events for
 * those that involve the local player. Init hooks the handlers up once; after that each handler
 * asks for the local player anew when its event arrives, so it follows changes of match. Events
 * that arrive while there is no local player are dropped.
 */
#include "progression/tasks/GameTaskEventsRelay.h"

#include "abilities/PlayerAbilitiesController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"
#include "platform/engine/World.h"
#include "progress/catalog/ItemCatalog.h"

namespace Quillory {

using Match::PlayerBaseEntity;
using CombatConstructionSystem::IDamageDealer;

GameTaskEventsRelay::Statics& GameTaskEventsRelay::S() { return Engine::World::Current().Statics<GameTaskEventsRelay>(); }

PlayerBaseEntity* GameTaskEventsRelay::LocalPlayer() {
    auto* game = Match::GameController::Instance();
    return game ? game->LocalPlayer() : nullptr;
}

void GameTaskEventsRelay::Init() {
    auto& s = S();
    // A second set of handlers would raise every event twice, and tasks would count double.
    if (s.initialized) return;
    s.initialized = true;
    auto& players = PlayerBaseEntity::S();
    players.AnyPlayerKilled.Add([](PlayerBaseEntity* victim, IDamageDealer* killer) {
        // The cast gives null for a null killer and for a dealer that is not a player, so such
        // deaths are not relayed.
        auto* by = dynamic_cast<PlayerBaseEntity*>(killer);
        if (!by) return;
        auto* me = LocalPlayer();
        if (!me) return;
        // Killing oneself matches neither branch, and neither does a kill between two other
        // players.
        if (by == me && victim != me) {
            S().EnemyKilled.Raise();
        } else if (by != me && victim == me) {
            S().LocalPlayerKilled.Raise();
        }
    }).Detach();
    players.AnyPlayerDamaged.Add([](PlayerBaseEntity* victim, float amount, IDamageDealer* dealer) {
        auto* by = dynamic_cast<PlayerBaseEntity*>(dealer);
        if (!by) return;
        auto* me = LocalPlayer();
        if (!me) return;
        // Both branches pass on the other player: the victim when the local player deals the
        // damage, the dealer when he takes it.
        if (by == me && victim != me) {
            S().EnemyDamaged.Raise(victim, amount);
        } else if (by != me && victim == me) {
            S().LocalPlayerDamaged.Raise(by, amount);
        }
    }).Detach();
    Match::PickableManager::S().AnyPicked.Add([](Match::PickableItem* pickable, PlayerBaseEntity* collector) {
        auto* me = LocalPlayer();
        if (me && collector == me) S().PickableCollected.Raise(pickable);
    }).Detach();
    Abilities::PlayerAbilitiesController::S().AnyAbilityActivated.Add([](IDamageDealer* owner, const std::string& name) {
        auto* me = LocalPlayer();
        // The null test has to come first: a failed cast is null as well and would equal a missing
        // local player.
        if (!me || dynamic_cast<PlayerBaseEntity*>(owner) != me) return;
        S().AbilityUsed.Raise(ItemCatalog::Instance().GetId(ItemType::Ability, name));
    }).Detach();
}

}  // namespace Quillory
