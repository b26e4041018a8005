#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatTransformPointGetter;

// Keeps a mover's positions inside a circle around a point.
class CombatBlockerMoverByRadius : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatTransformPointGetter> centerPosition;
    bool clampY = false;
    float radius = 0;

    glm::vec3 Clamp(glm::vec3 position) const;
};

}  // namespace CombatConstructionSystem
