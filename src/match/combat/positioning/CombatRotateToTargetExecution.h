#pragma once
#include "combat/CombatExecution.h"
#include "combat/CombatTransformPointGetter.h"
#include "platform/engine/Transform.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Turns a node's forward toward the getter's node (the origin without one), level part only,
// by a length step per second, from the body until the reset.
class CombatRotateToTargetExecution : public CombatExecution {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::Transform> transformForRotation;
    float rotationSpeed = 3;
    Engine::Ref<CombatTransformPointGetter> _pointGetter;

    bool IsRotating() const { return rotating; }
    void Update() override;

  protected:
    void OnExecute() override;
    void OnReset() override { rotating = false; }

  private:
    void Step();
    bool rotating = false;
};

}  // namespace CombatConstructionSystem
