#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The template classes of the profiles and leaderboards.
class LobbyPlayersComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Lobby
