#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// The pickable items, their manager, the generators and their registry.
class MatchPickablesComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Match
