#pragma once

namespace Engine {
class ComponentRegistry;
class World;
}  // namespace Engine

namespace ModuleProbes {

// The probe library's module: its template class, and a count of its wirings kept by the world.
class BeaconModule {
public:
    struct Wirings {
        int count = 0;
    };

    static void RegisterTypes(Engine::ComponentRegistry& registry);
    static void Wire(Engine::World& world);
};

}  // namespace ModuleProbes
