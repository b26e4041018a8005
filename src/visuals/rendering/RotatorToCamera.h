#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Turns its object about the vertical axis to face away from the player camera once, as soon as the
// camera exists after each enabling.
class RotatorToCamera : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    void OnEnable() override;
    int32_t turns() const { return turns_; }

private:
    Engine::Routine TurnWhenCameraExists();
    Engine::RoutineHandle routine_;
    int32_t turns_ = 0;
};

}  // namespace Quillory
