#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the developer tools, registered by class name.
class DevtoolsComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
