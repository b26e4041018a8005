#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the server connection, registered by class name.
class NetComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
