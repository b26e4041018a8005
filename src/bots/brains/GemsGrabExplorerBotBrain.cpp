/*
 * Moves the bot by comparing clock times with estimated arrivals: each goal sets ArrivalTime, and
 * Tick picks the next step from whether that time has passed. A point of interest is reserved
 * through its isBusy flag, which other explorers honour, so dropping a point has to go through
 * ReleasePoint. Activate takes the first point. Tick then runs strafing, the end-of-round call,
 * pickables, the stay at a point and the turn back in that order, and several steps return early
 * to keep the later ones from overriding them.
 */
#include "bots/brains/GemsGrabExplorerBotBrain.h"

#include "bots/BotPointsOfInterestController.h"
#include "bots/GemsGrabBotAIController.h"
#include "bots/GemsGrabBotParameters.h"
#include "bots/NavMeshAgentController.h"
#include "bots/planner/BotRandom.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/IGemsGrabMode.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace BotAI {

GemsGrabExplorerBotBrain::GemsGrabExplorerBotBrain(BaseBotAIController& controller) {
    InitOnce(controller);
}

GemsGrabExplorerBotBrain::~GemsGrabExplorerBotBrain() {
    // The point outlives the brain through shared ownership, so a flag left set would keep it
    // closed to other explorers.
    if (CurrentPoint) CurrentPoint->isBusy = false;
}

void GemsGrabExplorerBotBrain::Bind(BaseBotAIController& controller) {
    GemsGrabPointBotBrain::Bind(controller);
    gemsGrabController_ = dynamic_cast<GemsGrabBotAIController*>(&controller);
}

float GemsGrabExplorerBotBrain::Now() const { return Engine::Time::time(); }

// An estimate along the straight line, not the walked path: 12 units at speed 4 give 3 seconds.
// Without a transform or a positive speed it is 0, which counts as having arrived.
float GemsGrabExplorerBotBrain::TravelTime(glm::vec3 to) const {
    const Engine::Transform* t = BotTransform();
    if (!t || MoveSpeed <= 0.0f) return 0.0f;
    return glm::length(to - t->position()) / MoveSpeed;
}

bool GemsGrabExplorerBotBrain::EnemyTeam() const {
    PlayerBaseEntity* e = BotEntity();
    return e && Ask<Quillory::Match::IGemsGrabMode>().EnemyTeam(*e);
}

std::shared_ptr<BotPointOfInterest> GemsGrabExplorerBotBrain::ChoosePoint(PointOfInterestType kind) const {
    const BotPointsOfInterestController* poi = BotPointsOfInterestController::Instance();
    if (!poi) return nullptr;
    // Takes the first free point in list order, not the nearest, and moves to the next team only
    // when the previous one has none free.
    for (int32_t team : {0, 1, 2}) {
        for (const auto& p : poi->GetPoints(team, kind)) {
            if (p && !p->isBusy) return p;
        }
    }
    return nullptr;
}

void GemsGrabExplorerBotBrain::ReleasePoint() {
    if (CurrentPoint) CurrentPoint->isBusy = false;
    CurrentPoint = nullptr;
    AtPoint = false;
}

void GemsGrabExplorerBotBrain::Activate(BaseBotAIController& controller) {
    GemsGrabPointBotBrain::Activate(controller);
    GemsGrabBotParameters* params = GemsGrabController() ? GemsGrabController()->GemsGrabParameters() : nullptr;
    if (params) MoveRange = params->ModeSettings().maxMoveDistance;
    ArrivalTime = 0.0f;
    // Must come before GoToPoint, which keeps a point that is already held instead of choosing a
    // new one.
    ReleasePoint();
    GoToPoint();
}

glm::vec3 GemsGrabExplorerBotBrain::MoveTowards(bool scatter, glm::vec3 target, float delay) {
    // Any new move order restarts the strafe period, so a fresh goal is not shifted sideways
    // straight away.
    StrafeProgress = 0.0f;
    return GemsGrabPointBotBrain::MoveTowards(scatter, target, delay);
}

void GemsGrabExplorerBotBrain::GoToPoint() {
    // Nothing else assigns the explorer's point: it takes a free one of the kind.
    if (!CurrentPoint) {
        CurrentPoint = ChoosePoint(PointKind);
        if (CurrentPoint) CurrentPoint->isBusy = true;
    }
    const Engine::Transform* t = BotTransform();
    NavMeshAgentController* nav = Navigation();
    if (!CurrentPoint || !t || !nav) {
        ReleasePoint();
        return;
    }
    const glm::vec2 offset = BotRandom::InsideUnitCircle();
    Destination = CurrentPoint->Position() + glm::vec3(offset.x, 0.0f, offset.y);
    // The bot's own height replaces the point's, so the goal lies on the level the bot stands on.
    Destination.y = t->position().y;
    // An unreachable goal gives the reservation back, leaving AtPoint false so that Tick can try
    // again.
    if (!nav->CanReach(Destination)) {
        ReleasePoint();
        return;
    }
    MoveTowards(true, Destination, 0.0f);
    // Arriving in 3 seconds at time 10 with a drawn stay of 5 gives an ArrivalTime of 13 and a
    // LeavePointTime of 18.
    ArrivalTime = Now() + TravelTime(Destination);
    GemsGrabBotParameters* params = GemsGrabController() ? GemsGrabController()->GemsGrabParameters() : nullptr;
    LeavePointTime = ArrivalTime + (params ? params->RandomTimeAtPointOfInterest() : 0.0f);
    // Set when the bot departs, not when it gets there: it means a point is held, and ArrivalTime
    // tells the trip from the stay.
    AtPoint = true;
}

bool GemsGrabExplorerBotBrain::GoForPickable() {
    GemsGrabBotParameters* params = GemsGrabController() ? GemsGrabController()->GemsGrabParameters() : nullptr;
    Quillory::Match::PickableType type{};
    glm::vec3 at{0.0f};
    // The type has to be chosen before a position is looked up for it. On failure nothing has
    // changed, so the current goal and point stay valid.
    if (!params || !params->ChoosePickableType(type) || !FindPickablePosition(type, at)) return false;
    MoveTowards(true, at, 0.0f);
    // Both times are set alike, so Tick neither looks for another pickable nor turns back until
    // this one should be reached.
    PickableArrivalTime = ArrivalTime = Now() + TravelTime(at);
    ReleasePoint();
    return true;
}

bool GemsGrabExplorerBotBrain::ShouldFollowAimTarget() {
    GemsGrabBotAIController* c = GemsGrabController();
    GemsGrabBotParameters* params = c ? c->GemsGrabParameters() : nullptr;
    ITargetable* aim = c ? c->Target() : nullptr;
    PlayerBaseEntity* e = BotEntity();
    auto* d = aim ? aim->Damageable() : nullptr;
    if (!params || !d || !e) return false;
    return params->ShouldFollow(nullptr, e->CurrentHealth(), d->Parameters().currentHealth(), EnemyTeam());
}

void GemsGrabExplorerBotBrain::Tick() {
    GemsGrabPointBotBrain::Tick();
    GemsGrabBotAIController* c = GemsGrabController();
    GemsGrabBotParameters* params = c ? c->GemsGrabParameters() : nullptr;
    const Engine::Transform* t = BotTransform();
    NavMeshAgentController* nav = Navigation();
    if (!c || !params || !t || !nav) return;
    const float now = Now();
    // 1. Strafing.
    if (StrafeProgress <= 1.0f) {
        // Progress passes 1 after about 2.5 seconds. If the roll below then fails it stays above
        // 1, so the roll is repeated on each tick until a move resets it.
        StrafeProgress += Engine::Time::deltaTime() / kStrafePeriod;
    } else {
        // Asked and not acted on.
        if (c->CloseRangeFighter()) (void)ShouldFollowAimTarget();
        if (params->RandomGoalPosition.Value(params->Now())) {
            // The shift is kept in Destination, so strafes add up: with the same facing, 3 to the
            // right and then 1 to the left leaves the goal 2 units to the right.
            Destination += BotRandom::Range(-StrafeHalfWidth, StrafeHalfWidth) * t->right();
            MoveTowards(true, Destination, 0.0f);
        }
    }
    // 2. The last seconds of the round call the bot to a point.
    if (!AtPoint && params->IsEndRoundTimer()) {
        int32_t kind = 0;
        if (params->ChooseTargetPoint(kind, EnemyTeam())) {
            PointKind = static_cast<PointOfInterestType>(kind);
            GoToPoint();
        }
        return;
    }
    // 3.
    if (now >= ArrivalTime) GoForPickable();
    // 4. Travelling, or at the point.
    if (now < ArrivalTime || AtPoint) {
        if (now >= PickableArrivalTime) GoForPickable();
        // Waits until the agent has stopped, so a short run around the point does not cut off an
        // earlier move.
        if (AtPoint && now >= PickableArrivalTime && !nav->IsMoving() &&
            params->NeedSideToSideRunning.Value(params->Now()) && CurrentPoint) {
            const glm::vec2 r = BotRandom::InsideUnitCircle() * kSideToSideRadius;
            const glm::vec3 spot = CurrentPoint->Position() + glm::vec3(r.x, 0.0f, r.y);
            if (nav->CanReach(spot)) {
                MoveTowards(false, spot, 0.0f);
                // Only the arrival moves; LeavePointTime stays, so running from side to side does
                // not prolong the stay.
                ArrivalTime = now + TravelTime(spot);
            }
        }
        // Frees the point for others. With ArrivalTime passed, the next tick reaches the final
        // step and looks for somewhere new.
        if (AtPoint && now >= LeavePointTime) ReleasePoint();
        return;
    }
    // 5. Arrived with nowhere to be.
    StopMoving();
    int32_t kind = 0;
    if (params->ChooseTargetPoint(kind, EnemyTeam())) {
        PointKind = static_cast<PointOfInterestType>(kind);
        GoToPoint();
        return;
    }
    const glm::vec3 me = t->position();
    glm::vec3 destination;
    if (params->GoToOppositeDirection.Value(params->Now())) {
        destination = me + glm::vec3(BotRandom::Range(-MoveRange, MoveRange), 0.0f, BotRandom::Range(-MoveRange, MoveRange));
    } else {
        // Two degrees off straight back, the move range away.
        destination = me + MoveRange * (0.0349f * t->right() - 0.9994f * t->forward());
    }
    if (!nav->CanReach(destination)) {
        // Tries the mirrored direction at full range: a blocked goal at (3, 0, -4) from the bot
        // with a range of 10 becomes (-6, 0, 8). If that is blocked too, the bot stays stopped
        // until the next tick.
        const glm::vec3 back = me - destination;
        const float l = glm::length(back);
        destination = me + (l > 0.0f ? back / l : -t->forward()) * MoveRange;
        if (!nav->CanReach(destination)) return;
    }
    MoveTowards(false, destination, 0.0f);
    ArrivalTime = now + TravelTime(destination);
    ReleasePoint();
}

void GemsGrabExplorerBotBrain::OnAttackedBy(ITargetable* target) {
    GemsGrabBotAIController* c = GemsGrabController();
    GemsGrabBotParameters* params = c ? c->GemsGrabParameters() : nullptr;
    // Asked and not acted on.
    if (params && dynamic_cast<PlayerBaseEntity*>(target)) (void)params->ShouldEngage(target, EnemyTeam());
}

}  // namespace BotAI
