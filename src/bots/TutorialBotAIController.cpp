/*
 * Drives a bot that stands still until it has been started, the match runs and something has
 * damaged it. Spawning sets the fight limits and a health floor, ActivateBot lifts the floor and
 * wakes the brain, and OnDamaged sets the flag that lets UpdateFrame go from holding still to
 * thinking. Pickable and mob events are filtered by the reach that the bot's parameters define.
 */
#include "bots/TutorialBotAIController.h"

#include <algorithm>

#include "abilities/PlayerAbilitiesController.h"
#include "bots/BotFacing.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/BotMoveToPoint.h"
#include "bots/BotsRegistry.h"
#include "bots/NavMeshAgentController.h"
#include "bots/TutorialBotParameters.h"
#include "core/tools/QuilTools.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "match/world/pickables/HealBonus.h"
#include "match/world/pickables/PickableItem.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/ComponentRegistry.h"
#include "matchbase/IMobThreats.h"
#include "platform/engine/Services.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"

namespace BotAI {

using Quillory::Match::PickableType;
using State = BaseBotAIController::ControllerState;

void TutorialBotAIController::Init() {
    BaseBotAIController::Init();
    // Stays null when the parameters are of another class.
    tutorialParameters_ = dynamic_cast<TutorialBotParameters*>(Parameters());
}

void TutorialBotAIController::OnPlayerSpawned(PlayerBaseEntity* entity) {
    // Spawns of other players can arrive here too. The base handles each of them, but the setup
    // below is for this bot's own entity, and only where IsMine() holds.
    const bool own = entity && entity == Entity();
    BaseBotAIController::OnPlayerSpawned(entity);
    if (!own || !IsMine()) return;
    // No newbie rule here.
    SetCloseRangeFighter(TargetFindDistance() <= kCloseRangeDistance);
    SetAttackBoundsFromTargetDistance();
    // Fixed until the next spawn: a bot spawning with 3000 health gets a limit of 1500, and later
    // damage or healing does not move it.
    lowHealthLimit_ = kLowHealthShareAtSpawn * entity->CurrentHealth();
    if (const auto* abilities = entity->GetComponent<Quillory::Abilities::PlayerAbilitiesController>()) {
        const auto& names = abilities->AbilityNames();
        // The last name in the list is taken; with an empty list the earlier value stays.
        if (!names.empty()) abilityName_ = names.back();
    }
    // Each spawn leaves the bot unstarted, so UpdateFrame holds it still until it is started
    // again.
    SetStarted(false);
    // Held, the trainer can be hurt (the tutorial waits for that) but not killed: only the
    // tutorial's release lets the fight end.
    if (!released_) entity->SetHealthFloor(true);
}

void TutorialBotAIController::OnDamaged(float amount, IDamageDealer* dealer) {
    // Set before the base call, so whatever that call triggers already sees the bot as provoked.
    // Neither the amount nor the dealer matters, and nothing resets the flag: one hit counts for
    // later rounds and respawns too.
    provoked_ = true;
    BaseBotAIController::OnDamaged(amount, dealer);
}

void TutorialBotAIController::OnRoundStarted() {
    BaseBotAIController::OnRoundStarted();
    // Has to follow the base call, so that a start made there does not release the bot.
    SetStarted(false);
}

void TutorialBotAIController::ActivateBot() {
    BaseBotAIController::ActivateBot();
    // Remembered apart from the entity: if the activation comes before the spawn, or the bot
    // spawns again later, OnPlayerSpawned will not put the health floor back.
    released_ = true;
    if (Entity()) {
        Entity()->SetImmortal(false);
        Entity()->SetHealthFloor(false);
    }
    if (Brain()) Brain()->Activate(*this);
}

void TutorialBotAIController::OnTeleported(glm::vec3, glm::quat) {
    NavMeshAgentController* nav = NavigationAgent();
    if (!nav) return;
    // The dead behaviour switched the agent off; the respawn placement switches it back on, or the
    // respawned bot could never walk again.
    if (IsMine() && !IsKilled() && !nav->IsAgentEnabled()) nav->EnableAgent();
    nav->Stop();
}

// Pickables and mobs -------------------------------------------------------------------------------

void TutorialBotAIController::OnPickableSpawned(Engine::Component* item) {
    auto* pickable = dynamic_cast<PickableItem*>(item);
    if (!pickable) return;
    const BotParameters::PickableFacts facts{pickable->pickableType,
                                             dynamic_cast<Quillory::Match::HealBonus*>(pickable) != nullptr};
    BotParameters* params = Parameters();
    // Without parameters nothing counts as reachable. An item in reach that the bot does not want
    // goes to the unreachable map as well, and the base class does not hear of it.
    if (params && params->IsInReach(pickable->transform()->position()) && params->WantsPickable(&facts)) {
        // Items are sorted once, when they spawn, and are not moved between the maps when the bot
        // walks elsewhere. The id as key makes a repeated announcement replace its entry.
        reachable_[pickable->Id()] = pickable;
        BaseBotAIController::OnPickableSpawned(item);
    } else {
        unreachable_[pickable->Id()] = pickable;
    }
    const PickableType t = pickable->pickableType;
    const bool pack = t == PickableType::HealthPack || t == PickableType::HealthPackFromPlayer;
    // Health packs are listed whether reachable or not. The search keeps a pack that is announced
    // twice from being listed twice.
    if (pack && std::none_of(healthPacks_.begin(), healthPacks_.end(), [pickable](const auto& r) {
            return r.Get() == pickable;
        }))
        healthPacks_.emplace_back(pickable);
}

// Tutorial bots neither forget taken pickables nor pass the pickup on.
void TutorialBotAIController::OnPickableTaken(Engine::Component*, PlayerBaseEntity*) {}

// Handles that no longer resolve are skipped but stay in the stored list. The result holds raw
// pointers, so use it at once rather than keep it across frames.
std::vector<Quillory::Match::PickableItem*> TutorialBotAIController::HealthPacks() const {
    std::vector<PickableItem*> out;
    for (const auto& r : healthPacks_) {
        if (PickableItem* p = r.Get()) out.push_back(p);
    }
    return out;
}

void TutorialBotAIController::OnMobDied(glm::vec3 position, IDamageDealer*, bool, Engine::Component* mob) {
    if (!Parameters() || !Parameters()->IsInReach(position)) return;
    // The bots keep the mob's spawn point, not the mob.
    Engine::Component* point = Engine::Services::Of(*world()).Get<Quillory::Match::IMobThreats>().SpawnPointOf(mob);
    if (!point) return;
    // The point leaves the registry before the event is raised, so listeners that look there no
    // longer find it.
    if (Registry()) Registry()->RemoveMobSpawnPoint(point);
    RaiseMobSpawnPointCleared(point);
}

// Frame loop ---------------------------------------------------------------------------------------

void TutorialBotAIController::HoldStill() {
    PlayerBaseEntity* e = Entity();
    NavMeshAgentController* nav = NavigationAgent();
    Engine::AI::NavMeshAgent* agent = nav ? nav->Agent() : nullptr;
    if (agent) {
        agent->SetVelocity(glm::vec3(0.0f));
        // Stopping is asked only of an enabled agent that stands on the nav mesh. The velocity is
        // cleared for any agent and the moving flag even without one, so a held bot neither slides
        // nor counts as walking.
        if (agent->enabled() && agent->isOnNavMesh()) agent->SetIsStopped(true);
    }
    if (e) e->SetMoving(false);
}

void TutorialBotAIController::UpdateFrame() {
    PlayerBaseEntity* e = Entity();
    NavMeshAgentController* nav = NavigationAgent();
    if (!e || !nav) return;
    // Held until the tutorial lets the bot go and the player has hit it.
    if (!Started() || !MatchRunning() || !provoked_) {
        // Repeated on every held frame, so motion given to the bot in the meantime does not last.
        HoldStill();
        return;
    }
    ThinkAndAct(false);
}

void TutorialBotAIController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TutorialBotAIController>("TutorialBotAIController");
}

}  // namespace BotAI
