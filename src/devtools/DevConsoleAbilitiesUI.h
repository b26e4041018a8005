#pragma once
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The developer console's abilities panel: the console's layout places it; it has no behaviour of
// its own.
class DevConsoleAbilitiesUI : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
