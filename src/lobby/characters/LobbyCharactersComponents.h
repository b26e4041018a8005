#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// Registers the characters slide's template classes.
class LobbyCharactersComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Lobby
