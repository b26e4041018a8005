#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/navigation/NavMeshPath.h"

namespace Engine {
class ComponentRegistry;
}
namespace Engine::AI {
class NavMeshAgent;
}

namespace BotAI {

// The bot's navigation agent: moves the bot over the navigation mesh (it never turns it), and
// measures how fast the bot really moves.
class NavMeshAgentController : public Engine::Behaviour {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kStoppingDistance = 0.5f;
    static constexpr float kArrivedDistance = 0.1f;

    void Awake() override;
    void Init(Engine::GameObject& bot);
    void Update() override;

    virtual void SetDestination(glm::vec3 point);
    virtual void SetPathTo(glm::vec3 point);
    virtual bool HasArrived() const;
    virtual bool IsPathPartial() const;
    virtual glm::vec3 MeasuredVelocity() const { return measuredVelocity_; }
    virtual bool PathPending() const;
    virtual bool HasPath() const;
    virtual std::vector<glm::vec3> Triangulation() const;
    virtual void SetSpeed(float value);
    virtual float Speed() const;
    virtual void SetAcceleration(float value);
    virtual float Acceleration() const;
    virtual void SetStoppingDistance(float value);
    virtual float StoppingDistance() const;
    // Switched off: 0. Otherwise the agent's, which may be infinite.
    virtual float RemainingDistance() const;
    virtual bool IsOnOffMeshLink() const;
    virtual void CompleteOffMeshLink();
    virtual void DisableAgent();
    virtual void EnableAgent();
    virtual bool HasValidOffMeshLink() const;

    // A complete path leads there.
    bool CanReach(glm::vec3 point);
    // The current path is partial or invalid.
    bool PathIncomplete() const;
    bool IsMoving() const { return measuredVelocity_ != glm::vec3(0.0f); }
    bool IsAgentEnabled() const;
    // Clears the agent's path while it is switched on.
    void Stop();
    glm::vec3 LastPosition() const { return lastPosition_; }
    Engine::AI::NavMeshAgent* Agent() const { return agent_.Get(); }
    const Engine::AI::NavMeshPath& Path() const { return path_; }

  private:
    Engine::AI::NavMeshAgent* EnsureAgent();

    Engine::Ref<Engine::AI::NavMeshAgent> agent_;
    glm::vec3 lastPosition_{0.0f};
    glm::vec3 measuredVelocity_{0.0f};
    Engine::AI::NavMeshPath path_;
};

}  // namespace BotAI
