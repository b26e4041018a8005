#include "bots/NavMeshAgentController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace BotAI {

void NavMeshAgentController::Init(Engine::GameObject& bot) {
    lastPosition_ = bot.transform()->position();
}

void NavMeshAgentController::Update() {
    const float dt = Engine::Time::deltaTime();
    const glm::vec3 position = transform()->position();
    measuredVelocity_ = dt > 0.0f ? (position - lastPosition_) / dt : glm::vec3(0.0f);
    lastPosition_ = position;
}

void NavMeshAgentController::Stop() {
    if (!agentEnabled_) return;
    stopped_ = true;
    remaining_ = 0.0f;
}

void NavMeshAgentController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<NavMeshAgentController>("NavMeshAgentController");
}

}  // namespace BotAI
