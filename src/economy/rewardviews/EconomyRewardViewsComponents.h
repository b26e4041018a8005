#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Registers the reward grid and reward card classes for templates.
struct EconomyRewardViewsComponents {
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
