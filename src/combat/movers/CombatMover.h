#pragma once
#include <vector>

#include "combat/CombatComponent.h"
#include "combat/CombatFields.h"
#include "platform/engine/Transform.h"
#include <glm/glm.hpp>

namespace CombatConstructionSystem {

class CombatBlockerMoverByRadius;
class CombatTransformPointGetter;

// Moves one node of a template toward a target every frame.
class CombatMover : public CombatComponent {
public:
    // The template fields this block shares with the blocks built on it.
    template <class T>
    static CombatFields<T> BindFields(CombatFields<T> f) {
        f.Component();
        f.Ref("movingTransform", &CombatMover::movingTransform)
            .Ref("movingTransformPointGetter", &CombatMover::movingTransformPointGetter)
            .Ref("blockerMoverByRadius", &CombatMover::blockerMoverByRadius);
        return f;
    }
    Engine::Ref<Engine::Transform> movingTransform;
    Engine::Ref<CombatTransformPointGetter> movingTransformPointGetter;
    Engine::Ref<CombatBlockerMoverByRadius> blockerMoverByRadius;

    virtual void MoveTo(CombatTransformPointGetter* target) = 0;
    virtual void MoveByCorners(const std::vector<glm::vec3>& corners) = 0;
    virtual void Stop() = 0;

protected:
    // `movingTransform`, else the own node; taken once and kept while it exists.
    Engine::Transform* MovingNode();
    glm::vec3 Clamp(glm::vec3 p) const;
    void RefuseCorners();

    Engine::Ref<Engine::Transform> cachedMoving;
};

}  // namespace CombatConstructionSystem
