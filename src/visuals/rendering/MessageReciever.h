#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

enum class RuntimeActions : int32_t { EnableCamera = 0, DisableCamera = 1 };

// Switches the camera on its object when a sender with the same address fires.
class MessageReciever : public Engine::Behaviour {
public:
    std::string address;
    RuntimeActions runtimeActions = RuntimeActions::EnableCamera;

    static void Register(Engine::ComponentRegistry& registry);
    void Run();
};

}  // namespace Quillory
