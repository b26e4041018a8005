/*
 * Connects a bot's brain to its controller and player entity and supplies the behaviour that mode
 * brains build on. InitOnce runs Bind a single time; Bind stores references and routes events to
 * the virtual handlers, and the destructor removes those handlers again. Between the two, ability
 * events maintain the table of enemies with an active ability, and MoveTowards turns a wish to
 * walk into a controller state and a destination. References are looked up anew at each use and
 * tested for null.
 */
#include "bots/BotBrain.h"

#include "bots/BaseBotAIController.h"
#include "bots/NavMeshAgentController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace BotAI {

BotBrain::BotBrain() = default;

BotBrain::BotBrain(BaseBotAIController& controller) {
    // During base construction the virtual Bind resolves to BotBrain's version. A derived brain
    // with its own Bind should use the default constructor and call InitOnce from its own.
    InitOnce(controller);
}

BotBrain::~BotBrain() {
    Unbind();
}

BaseBotAIController* BotBrain::Controller() const { return controller_.Get(); }

Engine::World& BotBrain::ServicesWorld() const {
    const BaseBotAIController* c = controller_.Get();
    // The current world also serves when the controller is gone or has no world.
    Engine::World* world = c ? c->world() : nullptr;
    return world ? *world : Engine::World::Current();
}
Engine::Transform* BotBrain::BotTransform() const { return botTransform_.Get(); }
NavMeshAgentController* BotBrain::Navigation() const { return navigation_.Get(); }
BotBrain::PlayerBaseEntity* BotBrain::BotEntity() const { return entity_.Get(); }

float BotBrain::MoveSpeed() const {
    const PlayerBaseEntity* e = entity_.Get();
    return e ? e->MoveSpeed() : 0.0f;
}

bool BotBrain::HasEnemyWithActiveAbility(const PlayerBaseEntity& player) const {
    auto it = enemiesWithActiveAbility_.find(player.PlayerId());
    // The id alone isn't enough: an entry that refers to a different object under the same id
    // doesn't count.
    return it != enemiesWithActiveAbility_.end() && it->second.Get() == &player;
}

void BotBrain::InitOnce(BaseBotAIController& controller) {
    // Later calls are ignored, even with another controller.
    if (initialised_) return;
    Bind(controller);
    initialised_ = true;
}

void BotBrain::Bind(BaseBotAIController& controller) {
    controller_ = &controller;
    // The entity must already exist here, because its events are subscribed below only if it does
    // and InitOnce won't bind a second time.
    entity_ = controller.Entity();
    botTransform_ = entity_ ? entity_->transform() : nullptr;
    navigation_ = controller.NavigationAgent();
    // For the brain's life (it lives as long as its controller); the destructor lets go.
    const auto key = Engine::EventKey::Of(this);
    controller.PickableSpawned.Add(key, [this](Engine::Component* item) { OnPickableSpawned(item); }).Detach();
    controller.PickableTaken.Add(
        key, [this](Engine::Component* item, PlayerBaseEntity* taker) { OnPickableTaken(item, taker); }).Detach();
    controller.AreaStrikeWarning.Add(
        key, [this](glm::vec3 p, float sqrRadius, float distance) { OnAreaStrikeWarning(p, sqrRadius, distance); }).Detach();
    controller.ShotAt.Add(key, [this](IDamageDealer* dealer) { OnShotAt(dealer); }).Detach();
    controller.AboutToBeShotAt.Add(key, [this](IDamageDealer* dealer) { OnAboutToBeShot(dealer); }).Detach();
    controller.AbilityStateChanged.Add(
        key, [this](PlayerBaseEntity* player, bool on) { OnAbilityStateChanged(player, on); }).Detach();
    controller.AnyPlayerKilled.Add(
        key, [this](PlayerBaseEntity* victim, IDamageDealer* killer) { OnAnyPlayerKilled(victim, killer); }).Detach();
    controller.AnyPlayerRespawned.Add(key, [this](PlayerBaseEntity* player) { OnAnyPlayerRespawned(player); }).Detach();
    if (PlayerBaseEntity* e = entity_.Get()) {
        e->DamageTaken.Add(key, [this](float amount, IDamageDealer* dealer) { OnDamageTaken(amount, dealer); }).Detach();
        e->Killed.Add(key, [this](const std::string& killerId) { OnKilled(killerId); }).Detach();
        e->Teleported.Add(key, [this](glm::vec3 p, glm::quat r) { OnTeleported(p, r); }).Detach();
    }
}

void BotBrain::Unbind() {
    // Gives the same key as in Bind, since this is a BotBrain pointer in both. The handlers
    // capture this, so none may remain subscribed after destruction.
    const auto key = Engine::EventKey::Of(this);
    if (BaseBotAIController* c = controller_.Get()) {
        c->PickableSpawned.Remove(key);
        c->PickableTaken.Remove(key);
        c->AreaStrikeWarning.Remove(key);
        c->ShotAt.Remove(key);
        c->AboutToBeShotAt.Remove(key);
        c->AbilityStateChanged.Remove(key);
        c->AnyPlayerKilled.Remove(key);
        c->AnyPlayerRespawned.Remove(key);
    }
    if (PlayerBaseEntity* e = entity_.Get()) {
        e->DamageTaken.Remove(key);
        e->Killed.Remove(key);
        e->Teleported.Remove(key);
    }
}

glm::vec3 BotBrain::MoveTowards(bool scatter, glm::vec3 target, float delay) {
    BaseBotAIController* c = controller_.Get();
    PlayerBaseEntity* e = entity_.Get();
    if (!c || !e || e->IsKilled()) return glm::vec3(0.0f);
    // Set before the repeat check, so a repeated order still passes on its state and delay.
    c->SetState(BaseBotAIController::ControllerState::Walking, delay);
    // The comparison is exact, so a target that moves even slightly counts as a new order. A bot
    // that has stopped short of the same target is sent again.
    if (target == LastDestination && e->IsMoving()) return glm::vec3(0.0f);
    StopMoving();
    LastDestination = target;
    return c->PlaceMoveDestination(scatter, target);
}

void BotBrain::StopMoving() {
    NavMeshAgentController* nav = navigation_.Get();
    // A path being walked, or a link being crossed, is left alone.
    if (!nav || nav->HasPath() || nav->IsOnOffMeshLink()) return;
    nav->Stop();
}

// Teammates are ignored. The bot's current target is tracked at any distance, other enemies only
// within the notice radius.
void BotBrain::OnAbilityStateChanged(PlayerBaseEntity* player, bool active) {
    PlayerBaseEntity* me = entity_.Get();
    if (!player || !me || player->IsSameTeam(*me)) return;
    if (static_cast<ITargetable*>(player) != me->CurrentTarget()) {
        const glm::vec3 d = player->transform()->position() - me->transform()->position();
        // Squared distance, height included. With the default of 50, an offset of (5, 0, 5) gives
        // 50 and is noticed, while (6, 0, 4) gives 52 and is not.
        if (glm::dot(d, d) > AbilityNoticeSqrRadius) return;
    }
    if (active) {
        enemiesWithActiveAbility_[player->PlayerId()] = player;
    } else {
        enemiesWithActiveAbility_.erase(player->PlayerId());
    }
}

void BotBrain::Activate(BaseBotAIController&) {
    // Only the flag changes; event handlers stay bound and run for an inactive brain too.
    active_ = true;
}

void BotBrain::Deactivate() {
    active_ = false;
}

}  // namespace BotAI
