#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// Activates its target a delay after being enabled; deactivates it when disabled.
class ObjectActivator : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> target;
    float delay = 0.0f;  // seconds of scaled game time

    static void Register(Engine::ComponentRegistry& registry);

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine ActivateLater(Engine::Ref<ObjectActivator> self);
    Engine::RoutineHandle routine_;
};

}  // namespace Core
