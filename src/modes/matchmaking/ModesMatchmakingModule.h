#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the matchmaking library.
class ModesMatchmakingModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
