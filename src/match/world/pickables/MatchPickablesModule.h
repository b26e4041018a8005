#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// The pickable items, their manager, the generators and their registry.
class MatchPickablesModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Match
