#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// The template classes of the in-match interface pieces that read the players.
struct MatchInterfaceComponents {
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Match
