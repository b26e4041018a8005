#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the sign-in scene, registered by class name.
class SigninModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
