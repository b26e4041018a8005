#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// The template classes of grass hiding and render order.
class MatchGrassComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Match
