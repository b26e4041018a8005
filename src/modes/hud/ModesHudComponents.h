/*
 * Declares one static entry point that takes a component registry.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Hud {

class ModesHudComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Hud
