#pragma once
#include <stdexcept>

#include "combat/movers/CombatMover.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A mover kind that templates may carry but that has no steering: every operation is refused.
class CombatFollowTargetMover : public CombatMover {
public:
    static void Register(Engine::ComponentRegistry& registry);

    void MoveTo(CombatTransformPointGetter*) override { throw std::logic_error("CombatFollowTargetMover.MoveTo is not implemented"); }
    void MoveByCorners(const std::vector<glm::vec3>&) override {
        throw std::logic_error("CombatFollowTargetMover.MoveByCorners is not implemented");
    }
    void Stop() override { throw std::logic_error("CombatFollowTargetMover.Stop is not implemented"); }
};

}  // namespace CombatConstructionSystem
