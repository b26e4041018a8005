#pragma once
#include <glm/glm.hpp>

#include "core/tools/IRotator.h"
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Turns its object at a constant rate after every frame's updates, in its own or the world's axes;
// ignoring the parent's turn, it sets the world rotation from its start angles plus the turn so far.
class Rotator : public Engine::Behaviour, public ::Core::IRotator {
public:
    enum class Space : int32_t { World = 0, Self = 1 };

    glm::vec3 eulersPerSecond{0};
    Space space = Space::Self;
    bool isIgnoreParentTurn = false;

    static void Register(Engine::ComponentRegistry& registry);
    glm::vec3 EulersPerSecond() const override { return eulersPerSecond; }
    void SetEulersPerSecond(glm::vec3 eulers) override { eulersPerSecond = eulers; }
    void SetEulersPerSecond(float y) { eulersPerSecond = {0, y, 0}; }
    glm::vec3 AccumulatedTurn() const { return turn_; }

    void Awake() override;
    void LateUpdate() override;

private:
    glm::vec3 startAngles_{0};
    glm::vec3 turn_{0};
};

}  // namespace Quillory
