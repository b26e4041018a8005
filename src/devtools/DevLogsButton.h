#pragma once
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The developer console's log files button: the console's layout wires its click; it has no
// behaviour of its own.
class DevLogsButton : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
