/*
 * Wraps a navigation mesh agent that is created on the same object and starts switched off.
 * Movement orders take effect only after EnableAgent; until then SetDestination, SetPathTo and
 * Stop do nothing. Separately from the agent, Update measures the real velocity from the change in
 * position between frames.
 */
#include "bots/NavMeshAgentController.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"

namespace BotAI {

using Engine::AI::NavMeshAgent;
using Engine::AI::NavMeshPathStatus;

void NavMeshAgentController::Awake() { EnsureAgent(); }

// Creates and configures the agent once; later calls return the same one while it lives. Rotation
// is taken from the agent by both updateRotation and a zero angularSpeed.
NavMeshAgent* NavMeshAgentController::EnsureAgent() {
    if (agent_) return agent_.Get();
    NavMeshAgent* agent = gameObject()->AddComponent<NavMeshAgent>();
    agent->SetEnabled(false);
    agent->updateRotation = false;
    agent->autoBraking = true;
    agent->autoRepath = true;
    agent->angularSpeed = 0;
    agent->obstacleAvoidanceType = Engine::AI::ObstacleAvoidanceType::NoObstacleAvoidance;
    agent->autoTraverseOffMeshLink = true;
    agent->stoppingDistance = kStoppingDistance;
    agent_ = agent;
    return agent;
}

void NavMeshAgentController::Init(Engine::GameObject& bot) {
    // Seeds the previous position, which otherwise starts at zero and would make the first Update
    // measure a jump from the origin.
    lastPosition_ = bot.transform()->position();
    if (NavMeshAgent* a = agent_.Get()) a->updateRotation = false;
}

void NavMeshAgentController::Update() {
    const float dt = Engine::Time::deltaTime();
    const glm::vec3 position = transform()->position();
    // A frame of no time says nothing of the speed: the last measure stays.
    if (dt > 0.0f) measuredVelocity_ = (position - lastPosition_) / dt;
    // Updated even in a frame of no time, so a move made in that frame does not count as speed in
    // the next. A move of 0.1 in 0.02 s measures as 5 units per second.
    lastPosition_ = position;
}

bool NavMeshAgentController::IsAgentEnabled() const {
    const NavMeshAgent* a = agent_.Get();
    return a && a->enabled();
}

void NavMeshAgentController::SetDestination(glm::vec3 point) {
    if (IsAgentEnabled()) agent_->SetDestination(point);
}

void NavMeshAgentController::SetPathTo(glm::vec3 point) {
    if (!IsAgentEnabled()) return;
    agent_->CalculatePath(point, path_);
    // A partial path is accepted and leads as far as it can. An invalid one is not handed over, so
    // the agent keeps its former path, although path_ already holds the failed result.
    if (path_.status() != NavMeshPathStatus::PathInvalid) agent_->SetPath(path_);
}

bool NavMeshAgentController::CanReach(glm::vec3 point) {
    NavMeshAgent* a = agent_.Get();
    return a && a->CanReach(point);
}

bool NavMeshAgentController::PathIncomplete() const {
    const NavMeshAgent* a = agent_.Get();
    // A missing agent counts as incomplete here, whereas IsPathPartial answers false for it.
    return !a || a->pathStatus() != NavMeshPathStatus::PathComplete;
}

bool NavMeshAgentController::HasArrived() const {
    if (!IsAgentEnabled()) return false;
    const float remaining = agent_->remainingDistance();
    // An infinite distance means the length is not known yet, and a pending path means the
    // distance may not belong to the new destination; neither counts as arrival.
    return std::isfinite(remaining) && remaining <= kArrivedDistance && !agent_->pathPending();
}

bool NavMeshAgentController::IsPathPartial() const {
    const NavMeshAgent* a = agent_.Get();
    return a && a->pathStatus() == NavMeshPathStatus::PathPartial;
}

bool NavMeshAgentController::PathPending() const {
    const NavMeshAgent* a = agent_.Get();
    return a && a->pathPending();
}

bool NavMeshAgentController::HasPath() const {
    const NavMeshAgent* a = agent_.Get();
    return a && a->hasPath();
}

std::vector<glm::vec3> NavMeshAgentController::Triangulation() const {
    return Engine::AI::NavigationWorld::Of(*world()).CalculateTriangulation().vertices;
}

void NavMeshAgentController::SetSpeed(float value) {
    // Without a live agent the value is dropped, not stored for later. The other setters behave
    // the same, and their getters then return 0.
    if (NavMeshAgent* a = agent_.Get()) a->speed = value;
}
float NavMeshAgentController::Speed() const { return agent_ ? agent_->speed : 0.0f; }
void NavMeshAgentController::SetAcceleration(float value) {
    if (NavMeshAgent* a = agent_.Get()) a->acceleration = value;
}
float NavMeshAgentController::Acceleration() const { return agent_ ? agent_->acceleration : 0.0f; }
void NavMeshAgentController::SetStoppingDistance(float value) {
    if (NavMeshAgent* a = agent_.Get()) a->stoppingDistance = value;
}
float NavMeshAgentController::StoppingDistance() const { return agent_ ? agent_->stoppingDistance : 0.0f; }

float NavMeshAgentController::RemainingDistance() const {
    // The 0 of a disabled agent does not mean arrival; HasArrived tells the two apart by testing
    // the agent first.
    return IsAgentEnabled() ? agent_->remainingDistance() : 0.0f;
}

bool NavMeshAgentController::IsOnOffMeshLink() const { return agent_ && agent_->isOnOffMeshLink(); }
void NavMeshAgentController::CompleteOffMeshLink() {
    if (NavMeshAgent* a = agent_.Get()) a->CompleteOffMeshLink();
}
bool NavMeshAgentController::HasValidOffMeshLink() const {
    return agent_ && agent_->nextOffMeshLinkData().valid;
}

void NavMeshAgentController::DisableAgent() {
    // Goes through EnsureAgent, so switching works even before Awake has created the agent.
    if (NavMeshAgent* a = EnsureAgent()) a->SetEnabled(false);
}
void NavMeshAgentController::EnableAgent() {
    if (NavMeshAgent* a = EnsureAgent()) a->SetEnabled(true);
}

void NavMeshAgentController::Stop() {
    // Drops the path but leaves the agent enabled, so a new destination can follow at once.
    if (IsAgentEnabled()) agent_->ResetPath();
}

void NavMeshAgentController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<NavMeshAgentController>("NavMeshAgentController");
}

}  // namespace BotAI
