/*
 * Keeps the players inside the checker's volume and looks among them for a living enemy. Start
 * enters the condition into the checker's storages, AddPlayer and RemovePlayer maintain the list,
 * and OnDestroy takes the condition out again.
 */
#include "bots/EnemyInsideColliderBotDecisionCondition.h"

#include <algorithm>

#include "bots/BaseBotAIController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/ComponentRegistry.h"

namespace BotAI {

void EnemyInsideColliderBotDecisionCondition::Start() {
    if (auto* c = checker.Get()) {
        c->AddStorage(this);
        registered_ = true;
    }
}

void EnemyInsideColliderBotDecisionCondition::OnDestroy() {
    if (auto* c = checker.Get(); c && registered_) c->RemoveStorage(this);
    registered_ = false;
}

std::vector<EnemyInsideColliderBotDecisionCondition::PlayerBaseEntity*>
EnemyInsideColliderBotDecisionCondition::ListPlayersInsideCollider() const {
    std::vector<PlayerBaseEntity*> out;
    for (const auto& p : inside_) {
        if (PlayerBaseEntity* e = p.Get()) out.push_back(e);
    }
    return out;
}

void EnemyInsideColliderBotDecisionCondition::AddPlayer(PlayerBaseEntity* player) {
    if (!player) return;
    const auto& in = inside_;
    // A player reported twice is kept once, so a single RemovePlayer is enough.
    if (std::none_of(in.begin(), in.end(), [player](const auto& p) { return p.Get() == player; }))
        inside_.emplace_back(player);
}

void EnemyInsideColliderBotDecisionCondition::RemovePlayer(PlayerBaseEntity* player) {
    // Entries of entities already gone are cleared here too.
    std::erase_if(inside_, [player](const auto& p) { return !p || p.Get() == player; });
}

bool EnemyInsideColliderBotDecisionCondition::Check(BaseBotAIController* controller) {
    const PlayerBaseEntity* me = controller ? controller->Entity() : nullptr;
    for (PlayerBaseEntity* p : ListPlayersInsideCollider()) {
        if (p->IsKilled()) continue;
        // Without an entity of its own the bot has no team to compare, so a living player of
        // either side counts.
        if (me && p->IsSameTeam(*me)) continue;
        return true;
    }
    return false;
}

void EnemyInsideColliderBotDecisionCondition::Register(Engine::ComponentRegistry& registry) {
    registry.Register<EnemyInsideColliderBotDecisionCondition>("EnemyInsideColliderBotDecisionCondition")
        .Reference("checker", &EnemyInsideColliderBotDecisionCondition::checker);
}

}  // namespace BotAI
