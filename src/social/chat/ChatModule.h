#pragma once

namespace Engine {
class ComponentRegistry;
class World;
}

namespace Quillory {

// The clan chat (what the clan parsers below it hand to the chat), the chat rooms and their views.
class ChatModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
    static void Wire(Engine::World& world);
};

}  // namespace Quillory
