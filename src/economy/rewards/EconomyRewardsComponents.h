/*
 * Declares a registration entry point for reward components, without including their headers.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

struct EconomyRewardsComponents {
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
