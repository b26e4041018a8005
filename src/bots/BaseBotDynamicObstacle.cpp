/*
 * Keeps the set of bots standing in a trap's obstacle and mirrors each change into the inside flag
 * of the bot's controller. Trigger events resolve a collider to a player and feed the enter and
 * exit handlers, which ignore players that are not bots and repeated events. Switching the
 * obstacle off ends the carving and releases the recorded bots; switching it on changes nothing
 * but the active flag.
 */
#include "bots/BaseBotDynamicObstacle.h"

#include "bots/BaseBotAIController.h"
#include "bots/InGameBotsManager.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/navigation/NavMeshObstacle.h"

namespace BotAI {

namespace {
// Null when no target list exists, or when the collider's damageable is missing or is not a
// player.
Quillory::Match::PlayerBaseEntity* PlayerOf(Engine::Collider* c) {
    auto* targets = Quillory::Match::InGameTargets::Instance();
    return targets ? dynamic_cast<Quillory::Match::PlayerBaseEntity*>(targets->GetDamageableByCollider(c)) : nullptr;
}
}  // namespace

bool BaseBotDynamicObstacle::Carving() const {
    const auto* o = navMeshObstacle.Get();
    return o && o->carving();
}

void BaseBotDynamicObstacle::SetCarving(bool on) {
    if (auto* o = navMeshObstacle.Get()) o->SetCarving(on);
}

void BaseBotDynamicObstacle::SetInside(const std::string& botId, bool inside) {
    const InGameBotsManager* bots = InGameBotsManager::Instance();
    if (BaseBotAIController* c = bots ? bots->Find(botId) : nullptr) c->SetInsideBotObstacle(inside);
}

bool BaseBotDynamicObstacle::OnBotEnter(PlayerBaseEntity* entity) {
    if (!entity || !entity->IsBot()) return false;
    const std::string id = entity->PlayerId();
    // False tells the caller that nothing changed, here because the bot is already recorded.
    if (botsInside_.contains(id)) return false;
    SetInside(id, true);
    botsInside_.insert(id);
    isEmpty_ = false;
    return true;
}

bool BaseBotDynamicObstacle::OnBotExit(PlayerBaseEntity* entity) {
    if (!entity || !entity->IsBot()) return false;
    const std::string id = entity->PlayerId();
    if (!botsInside_.contains(id)) return false;
    botsInside_.erase(id);
    SetInside(id, false);
    if (botsInside_.empty()) isEmpty_ = true;
    return true;
}

void BaseBotDynamicObstacle::SetActive(bool active) {
    isActive_ = active;
    if (active) return;
    SetCarving(false);
    isEmpty_ = true;
    // The flags must be lowered before the set is cleared, since its ids are the record of which
    // controllers to release. A later exit of such a bot finds no id and returns false.
    for (const auto& id : botsInside_) SetInside(id, false);
    botsInside_.clear();
}

void BaseBotDynamicObstacle::OnTriggerEnter(Engine::Collider* other) {
    if (PlayerBaseEntity* p = PlayerOf(other)) OnBotEnter(p);
}

void BaseBotDynamicObstacle::OnTriggerExit(Engine::Collider* other) {
    if (PlayerBaseEntity* p = PlayerOf(other)) OnBotExit(p);
}

void BaseBotDynamicObstacle::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<BaseBotDynamicObstacle>("BaseBotDynamicObstacle");
    BindFields(b);
}

}  // namespace BotAI
