#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {

class CombatTransformPointGetter;

// Keeps a mover's positions inside a circle around a point.
class CombatBlockerMoverByRadius : public Engine::Behaviour {
public:
    Engine::Ref<CombatTransformPointGetter> centerPosition;
    bool clampY = false;
    float radius = 0;

    glm::vec3 Clamp(glm::vec3 position) const;
};

}  // namespace CombatConstructionSystem
