#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the version checks, registered by class name.
class NetVersionsComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
