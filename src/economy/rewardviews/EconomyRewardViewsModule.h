#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Registers the reward grid and reward card classes for templates.
struct EconomyRewardViewsModule {
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
