#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Quillory::DevConsole {

// The developer console's server-time and pause marks: both hidden when it is made.
class DevPauseIndicator : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    Engine::Ref<Engine::GameObject> _serverTimeObject;
    Engine::Ref<Engine::GameObject> _pauseObject;

    void Awake() override;
};

}  // namespace Quillory::DevConsole
