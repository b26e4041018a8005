#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

struct EconomyRewardsModule {
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
