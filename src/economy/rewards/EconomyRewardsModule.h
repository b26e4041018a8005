/*
 * Declares the two setup steps for rewards: registering component types and wiring a world.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
class World;
}  // namespace Engine

namespace Quillory {

struct EconomyRewardsModule {
    static void RegisterTypes(Engine::ComponentRegistry& registry);
    static void Wire(Engine::World& world);
};

}  // namespace Quillory
