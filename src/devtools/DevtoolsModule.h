#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the developer tools, registered by class name.
class DevtoolsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
