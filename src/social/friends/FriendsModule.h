#pragma once

namespace Engine {
class World;
}

namespace Quillory {

// The friends: what they hook into the world's sign-in.
class FriendsModule {
public:
    static void Wire(Engine::World& world);
};

}  // namespace Quillory
