#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the server connection, registered by class name.
class NetModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
