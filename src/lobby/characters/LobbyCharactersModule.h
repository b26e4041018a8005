#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// Registers the characters slide's template classes.
class LobbyCharactersModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Lobby
