#pragma once
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The developer console's opening button: hidden unless the build logs verbosely; a click does
// nothing.
class DevConsoleButton : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    void Awake() override;
};

}  // namespace Quillory
