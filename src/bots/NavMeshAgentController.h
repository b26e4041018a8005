#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace BotAI {

// The bot's navigation agent wrapper. Here only its switch, its stop and the measured velocity:
// path finding plugs in later behind the same calls.
class NavMeshAgentController : public Engine::Behaviour {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kStoppingDistance = 0.5f;

    void Init(Engine::GameObject& bot);
    void Update() override;

    void EnableAgent() { agentEnabled_ = true; }
    void DisableAgent() { agentEnabled_ = false; }
    bool IsAgentEnabled() const { return agentEnabled_; }
    // Clears the agent's path while it is switched on.
    void Stop();
    bool IsStopped() const { return stopped_; }
    void Resume() { stopped_ = false; }
    // Switched off: 0.
    float RemainingDistance() const { return agentEnabled_ ? remaining_ : 0.0f; }
    glm::vec3 MeasuredVelocity() const { return measuredVelocity_; }
    bool IsMoving() const { return measuredVelocity_ != glm::vec3(0.0f); }
    glm::vec3 LastPosition() const { return lastPosition_; }

  private:
    bool agentEnabled_ = false;
    bool stopped_ = false;
    float remaining_ = 0.0f;
    glm::vec3 lastPosition_{0.0f};
    glm::vec3 measuredVelocity_{0.0f};
};

}  // namespace BotAI
