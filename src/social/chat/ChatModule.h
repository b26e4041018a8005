#pragma once

namespace Engine {
class World;
}

namespace Quillory {

// The clan chat (what the clan parsers below it hand to the chat) and the chat rooms.
class ChatModule {
public:
    static void Wire(Engine::World& world);
};

}  // namespace Quillory
