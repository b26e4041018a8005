/*
 * Ties a sub-behaviour to a battle-royale brain and answers questions about targets and the zone
 * on its behalf. Bind checks the brain's type and stores it in brain_, through which Controller
 * and the zone queries reach the rest of the bot. Before binding, or without a zone, the queries
 * fall back to neutral answers instead of failing.
 */
#include "bots/brains/BattleRoyaleAIBotSubBehavior.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BattleRoyaleBotParameters.h"
#include "bots/BotFacing.h"
#include "bots/TrapButtonBotTrigger.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/BattleRoyaleZone.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace BotAI {

BattleRoyaleAIBotSubBehavior::BattleRoyaleAIBotSubBehavior(BotBrain& brain) {
    Initialise(brain);
}

void BattleRoyaleAIBotSubBehavior::Bind(BotBrain& brain) {
    auto* br = dynamic_cast<BattleRoyaleBotBrain*>(&brain);
    // The check comes before brain_ is written, so a refused brain leaves the behaviour as it was.
    if (!br) throw std::invalid_argument("a battle-royale sub-behaviour needs a battle-royale brain");
    brain_ = br;
    BindCore(br);
}

BattleRoyaleBotAIController* BattleRoyaleAIBotSubBehavior::Controller() const {
    return brain_ ? brain_->BattleRoyaleController() : nullptr;
}





bool BattleRoyaleAIBotSubBehavior::HasTransform(ITargetable* target) {
    auto* d = target ? target->Damageable() : nullptr;
    return d && d->mainTransform();
}


float BattleRoyaleAIBotSubBehavior::FlatAngle(glm::vec3 a, glm::vec3 b) { return BotFacing::FlatAngle(a, b); }



// Players answer for themselves; other targets count as killed at zero health or when they have
// nothing damageable. A null target counts as killed too.
bool BattleRoyaleAIBotSubBehavior::IsKilled(ITargetable* target) const {
    if (!target) return true;
    if (auto* p = dynamic_cast<PlayerBaseEntity*>(target)) return p->IsKilled();
    auto* d = target->Damageable();
    return !d || d->Parameters().currentHealth() <= 0.0f;
}

glm::vec3 BattleRoyaleAIBotSubBehavior::ZoneCentre() const {
    if (brain_) return brain_->ZoneCentre();
    const auto* zone = Quillory::Match::BattleRoyaleZone::Instance();
    return zone ? zone->CurrentStageCenter() : glm::vec3(0.0f);
}

float BattleRoyaleAIBotSubBehavior::ZoneRadius() const {
    const auto* zone = Quillory::Match::BattleRoyaleZone::Instance();
    // Without a zone the whole map is inside.
    return zone ? zone->Radius() : 1e6f;
}

bool BattleRoyaleAIBotSubBehavior::IsOutsideZone(glm::vec3 point) const {
    const BattleRoyaleBotAIController* c = Controller();
    // The distance is negative outside the zone, so a point exactly on the edge, at 0, still
    // counts as inside.
    return c && c->DistanceToZoneEdge(point) < 0.0f;
}

bool BattleRoyaleAIBotSubBehavior::IsFarOutsideZone(glm::vec3 point) const {
    const auto* zone = Quillory::Match::BattleRoyaleZone::Instance();
    return zone && zone->IsFarOutside(point);
}

bool BattleRoyaleAIBotSubBehavior::WalkToTrapButton() {
    if (!brain_ || !brain_->HasTrapButtonGoal()) return false;
    // A goal whose trigger is gone still returns true, without a move; the brain's Tick drops such
    // a goal when it next checks the trigger.
    TrapButtonBotTrigger* t = brain_->TrapTrigger();
    if (t) brain_->MoveTowards(false, t->transform()->position(), 0.0f);
    return true;
}

}  // namespace BotAI
