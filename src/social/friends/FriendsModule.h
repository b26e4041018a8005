#pragma once

namespace Engine {
class ComponentRegistry;
class World;
}

namespace Quillory {

// The friends and the online status: their services per world, the sign-in answer, and the
// neighbours' links pointed at them.
class FriendsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
    static void Wire(Engine::World& world);
};

}  // namespace Quillory
