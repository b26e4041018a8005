#pragma once

namespace Engine {
class ComponentRegistry;
class World;
}  // namespace Engine

namespace Quillory::Analytics {

// Wires the outside services: the adapters' initialisation and the remote push controller among
// the manager initialisers, the advertising probe and the tracking request in the boot steps, the
// attribution events of login, level-up and purchase, and the stand-ins' settings.
class OutsideAnalyticsModule {
  public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
    static void Wire(Engine::World& world);
};

}  // namespace Quillory::Analytics
