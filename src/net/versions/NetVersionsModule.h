#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the version checks, registered by class name.
class NetVersionsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
