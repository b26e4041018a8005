#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the sign-in scene, registered by class name.
class SigninComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
