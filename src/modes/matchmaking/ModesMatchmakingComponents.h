#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the matchmaking library.
class ModesMatchmakingComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
