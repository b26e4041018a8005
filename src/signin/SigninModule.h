#pragma once

namespace Engine {
class ComponentRegistry;
class World;
}

namespace Quillory {

// The template classes of the sign-in scene, registered by class name; the sign-in's links to the
// local player, the progress stream, the account binding and the sign-in scene.
class SigninModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
    static void Wire(Engine::World& world);
};

}  // namespace Quillory
