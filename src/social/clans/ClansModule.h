#pragma once

namespace Engine {
class ComponentRegistry;
class World;
}

namespace Quillory {

// The module of the clans: the clans document's reader, the word filter's input check, the
// nickname's filtering, the clan requests' socket, the clans controller and the screens' clan links.
class ClansModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
    static void Wire(Engine::World& world);
};

}  // namespace Quillory
