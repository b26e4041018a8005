/*
 * Runs a coroutine that, frame by frame, keeps a pointer a short way ahead of the bot as the goal
 * for its navigation. SetDestination places the marker and raises NeedNewTarget; FollowStep then
 * picks a TargetPoint along the path and slides the pointer to it, raising the flag again once the
 * bot gets close. IsWandering switches that step from leading the bot to strolling round the
 * marker. Awake supplies the marker and the angle sectors, and Init supplies the bot and
 * controller before it starts the routine.
 */
#include "bots/BotMoveToPoint.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "bots/BaseBotAIController.h"
#include "bots/NavMeshAgentController.h"
#include "bots/planner/BotRandom.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMeshAgent.h"

namespace BotAI {

using ControllerState = BaseBotAIController::ControllerState;

namespace {
// Returns the target itself once it lies within one step, so the pointer lands exactly and cannot
// overshoot. At speed 2 and a frame of 0.02 s a step is 0.04 units.
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
    const glm::vec3 d = target - current;
    const float len = glm::length(d);
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}
float Sqr(glm::vec3 v) { return glm::dot(v, v); }
}  // namespace

// Cuts the arc from -h to h into equal slices, in degrees. With h = 20 and six sectors each is
// about 6.67 wide: the first runs from -20 to -13.33, the last from 13.33 to 20. Only Awake calls
// this, so a later change of halfAngleToRandomInFrontOf leaves the sectors as they are.
void BotMoveToPoint::BuildSectors() {
    AngleSectors.clear();
    const float h = halfAngleToRandomInFrontOf;
    const float w = 2.0f * h / static_cast<float>(kSectorCount);
    for (int32_t k = 0; k < kSectorCount; ++k) {
        RandomAngleFromTo s;
        s.fromAngle = std::clamp(-h + static_cast<float>(k) * w, -h, h);
        s.toAngle = std::clamp(std::min(-h + static_cast<float>(k + 1) * w, h), -h, h);
        AngleSectors.push_back(s);
    }
}

void BotMoveToPoint::Awake() {
    destinationMarker_ = transform();
    // The pointer moves in world space on its own; left as a child it would be dragged along
    // whenever SetDestination moves its parent.
    if (Engine::Transform* p = pointToMoveTransform.Get()) p->SetParent(nullptr);
    BuildSectors();
    CurrentSector = BotRandom::Range(0, kSectorCount);
}

void BotMoveToPoint::OnDestroy() {
    if (followRoutine_.IsRunning()) StopCoroutine(followRoutine_);
    // Detached at creation, the pointer would outlive its marker.
    if (Engine::Transform* p = pointToMoveTransform.Get()) {
        if (p != transform()) world()->Destroy(p->gameObject());
    }
}

void BotMoveToPoint::Init(Engine::GameObject& bot, BaseBotAIController& controller) {
    botBody_ = &bot;
    controller_ = &controller;
    const NavMeshAgentController* nav = controller.NavigationAgent();
    if (const Engine::AI::NavMeshAgent* agent = nav ? nav->Agent() : nullptr) areaMask_ = agent->areaMask;
    // A second Init replaces the running routine, otherwise two would move the pointer in the same
    // frame.
    if (followRoutine_.IsRunning()) StopCoroutine(followRoutine_);
    followRoutine_ = StartCoroutine(FollowRoutine());
}

glm::vec3 BotMoveToPoint::Target() const { return PointerPosition(); }

glm::vec3 BotMoveToPoint::Destination() const {
    const Engine::Transform* m = destinationMarker_.Get();
    return m ? m->position() : glm::vec3(0.0f);
}

glm::vec3 BotMoveToPoint::BotPosition() const {
    const Engine::GameObject* b = botBody_.Get();
    return b ? b->transform()->position() : glm::vec3(0.0f);
}

// Without a pointer object the target point stands in, so Target still gives the agent a goal.
glm::vec3 BotMoveToPoint::PointerPosition() const {
    const Engine::Transform* p = pointToMoveTransform.Get();
    return p ? p->position() : TargetPoint;
}

void BotMoveToPoint::SetPointer(glm::vec3 p) {
    if (Engine::Transform* t = pointToMoveTransform.Get()) t->SetPosition(p);
}

bool BotMoveToPoint::CanReach(glm::vec3 point) const {
    BaseBotAIController* c = controller_.Get();
    NavMeshAgentController* nav = c ? c->NavigationAgent() : nullptr;
    return nav && nav->CanReach(point);
}

// Wandering ends first, which puts the pointer back on the bot before the new leg starts. The
// random offset is a point in the unit circle scaled by up to maxRandonPointValue, so with 3 the
// marker lands at most 3 units away; if that spot cannot be reached, the plain destination is
// used. Height is dropped to 0 in both cases.
glm::vec3 BotMoveToPoint::SetDestination(bool randomise, glm::vec3 destination) {
    SetWandering(false);
    const glm::vec3 ground(destination.x, 0.0f, destination.z);
    glm::vec3 marker = ground;
    if (randomise) {
        lastRandomOffset_ = BotRandom::InsideUnitCircle() * BotRandom::Range(-maxRandonPointValue, maxRandonPointValue);
        lastOffsetDestination_ = glm::vec3(destination.x + lastRandomOffset_.x, 0.0f, destination.z + lastRandomOffset_.y);
        if (CanReach(lastOffsetDestination_)) marker = lastOffsetDestination_;
    }
    if (Engine::Transform* m = destinationMarker_.Get()) m->SetPosition(marker);
    NeedNewTarget = true;
    return Destination();
}

void BotMoveToPoint::SetWandering(bool on) {
    if (on) {
        // Switching on while already wandering keeps the current stroll and its timer; only a
        // fresh start resets them.
        if (!IsWandering) {
            wanderStarted_ = false;
            nextWanderTime_ = 0;
        }
        IsWandering = true;
        return;
    }
    if (!IsWandering) return;
    IsWandering = false;
    SnapPointerToBot();
}

void BotMoveToPoint::SyncTargetToBot() { TargetPoint = BotPosition(); }

void BotMoveToPoint::SnapPointerToBot() {
    TargetPoint = BotPosition();
    SetPointer(TargetPoint);
}

// Drifts by -1, 0 or 1 sector, so the heading changes gradually instead of jumping across the arc.
// At the ends it turns back inwards: from 0 a step down gives 1, and from 5 a step up gives 4.
void BotMoveToPoint::NextSector() {
    CurrentSector += BotRandom::Range(-1, 2);
    const auto count = static_cast<int32_t>(AngleSectors.size());
    if (CurrentSector < 0) CurrentSector = 1;
    if (CurrentSector >= count) CurrentSector = count - 2;
}

bool BotMoveToPoint::ShouldFollow() const {
    const BaseBotAIController* c = controller_.Get();
    return c && botBody_ && c->IsMine() && c->Started() && !c->IsKilled();
}

void BotMoveToPoint::FollowStep(float dt, float now) {
    const BaseBotAIController* c = controller_.Get();
    if (!c) return;
    const float r = radiusFromPlayerForPoint;
    const glm::vec3 bot = BotPosition();
    const glm::vec3 destination = Destination();
    const bool walking = c->State() == ControllerState::Walking;
    if (walking && !IsWandering) {
        // Within the radius the bot is led straight to the marker. The flag stays raised, so if
        // the marker moves away a new heading is chosen at once.
        if (Sqr(destination - bot) <= r * r) {
            TargetPoint = destination;
            NeedNewTarget = true;
        } else if (NeedNewTarget) {
            NextSector();
            const NavMeshAgentController* nav = c->NavigationAgent();
            const Engine::AI::NavMeshAgent* agent = nav ? nav->Agent() : nullptr;
            const bool havePath = agent && agent->CalculatePath(destination, path_);
            glm::vec3 direction = destination - bot;
            // Corner 0 is the start of the path, so corner 1 is the first turn to head for. With
            // no complete path the heading is the straight line to the destination.
            if (havePath && path_.status() == Engine::AI::NavMeshPathStatus::PathComplete && path_.corners().size() > 1) {
                direction = path_.corners()[1] - bot;
            }
            // Normalizing a zero vector would give NaN and spoil the pointer's position.
            if (glm::dot(direction, direction) > 0.0f) direction = glm::normalize(direction);
            if (UseRandomAngles && CurrentSector >= 0 && CurrentSector < static_cast<int32_t>(AngleSectors.size())) {
                const RandomAngleFromTo& s = AngleSectors[static_cast<size_t>(CurrentSector)];
                const float angle = BotRandom::Range(s.fromAngle, s.toAngle);
                direction = glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)) * direction;
            }
            const glm::vec3 candidate = bot + direction * r;
            // A reachable candidate is kept until the bot is within half the radius of it, 1.5
            // units for a radius of 3. Otherwise the destination serves for this frame and the
            // flag stays up, so the next frame tries another sector and angle.
            if (CanReach(candidate)) {
                TargetPoint = candidate;
                NeedNewTarget = false;
            } else {
                TargetPoint = destination;
            }
        } else if (Sqr(TargetPoint - bot) <= (r * 0.5f) * (r * 0.5f)) {
            NeedNewTarget = true;
        }
        const glm::vec3 pointer = PointerPosition();
        // The pointer catches up fast when it has fallen far behind (beyond r squared units).
        const float sqrR = r * r;
        // Both sides are squared: for a radius of 3 the test is 81, a gap of 9 units, and a speed
        // of 2 then becomes 4. Squaring only speeds the pointer up when pointerMoveSpeed is above
        // 1.
        const float speed = Sqr(TargetPoint - pointer) > sqrR * sqrR ? pointerMoveSpeed * pointerMoveSpeed : pointerMoveSpeed;
        const glm::vec3 moved = MoveTowards(pointer, TargetPoint, dt * speed);
        SetPointer(CanReach(moved) ? moved : TargetPoint);
        return;
    }
    // A bot that neither walks nor wanders keeps the pointer on itself, so the goal gives it
    // nowhere to go.
    if (!walking && !IsWandering) {
        SnapPointerToBot();
        return;
    }
    // Picks a point within 1 unit of the marker every 0.5 to 0.8 s. The time starts at 0, so the
    // first pick comes at once, and the pointer holds still until one pick has proved reachable.
    if (now >= nextWanderTime_) {
        const glm::vec2 offset = BotRandom::InsideUnitCircle();
        wanderPoint_ = glm::vec3(destination.x + offset.x, 0.0f, destination.z + offset.y);
        nextWanderTime_ = now + BotRandom::Range(0.5f, 0.8f);
        if (CanReach(wanderPoint_)) wanderStarted_ = true;
    }
    if (wanderStarted_) SetPointer(MoveTowards(PointerPosition(), wanderPoint_, dt * pointerMoveSpeed));
}

Engine::Routine BotMoveToPoint::FollowRoutine() {
    for (;;) {
        // The conditions are tested anew each frame, so a bot that is killed or not owned here
        // merely skips steps while the routine lives on.
        if (ShouldFollow()) FollowStep(Engine::Time::deltaTime(), Engine::Time::time());
        co_await Engine::NextFrame{};
    }
}

void BotMoveToPoint::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BotMoveToPoint>("BotMoveToPoint")
        .Reference("pointToMoveTransform", &BotMoveToPoint::pointToMoveTransform)
        .Field("pointerMoveSpeed", &BotMoveToPoint::pointerMoveSpeed)
        .Field("halfAngleToRandomInFrontOf", &BotMoveToPoint::halfAngleToRandomInFrontOf)
        .Field("radiusFromPlayerForPoint", &BotMoveToPoint::radiusFromPlayerForPoint)
        .Field("maxRandonPointValue", &BotMoveToPoint::maxRandonPointValue);
}

}  // namespace BotAI
