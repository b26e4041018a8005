#pragma once
#include <glm/glm.hpp>

#include "combat/CombatExecution.h"
#include "platform/engine/Transform.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Spins a node about its own axes, degrees per second per axis, from the body until the reset.
class CombatRotationExecution : public CombatExecution {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::Transform> transformForRotation;
    glm::vec3 rotationSpeed{1, 1, 1};
    bool needResetRotation = false;

    bool IsRotating() const { return rotating; }
    void Update() override;

  protected:
    void OnExecute() override;
    void OnReset() override;

  private:
    bool rotating = false;
};

}  // namespace CombatConstructionSystem
