/*
 * Derives position, local position, rotation and an average scale from the one node that a
 * subclass supplies through PointNode, asking for it again on each call.
 */
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "combat/CombatComponent.h"
#include "combat/ICombatParametersHolder.h"
#include "platform/engine/Transform.h"

namespace CombatConstructionSystem {

// A place in the world: a scene node, its position, local position and rotation.
class CombatTransformPointGetter : public CombatComponent, public ICombatParametersHolder {
public:
    bool GetCombatParameterValue(const std::string& name, float& value) override {
        Engine::Transform* node = PointNode();
        // The name must match exactly; a local scale of (1, 2, 3) gives 2. Any other name, or no
        // node, yields false with value 0.
        if (name == "AverageScale" && node) {
            glm::vec3 s = node->localScale();
            value = (s.x + s.y + s.z) / 3;
            return true;
        }
        value = 0;
        return false;
    }
    virtual Engine::Transform* PointNode() = 0;
    virtual glm::vec3 Point() {
        Engine::Transform* n = PointNode();
        return n ? n->position() : glm::vec3(0);
    }
    virtual glm::vec3 LocalPoint() {
        Engine::Transform* n = PointNode();
        return n ? n->localPosition() : glm::vec3(0);
    }
    virtual glm::quat Rotation() {
        Engine::Transform* n = PointNode();
        // glm takes w first, so this is the identity rotation.
        return n ? n->rotation() : glm::quat(1, 0, 0, 0);
    }
};

}  // namespace CombatConstructionSystem
