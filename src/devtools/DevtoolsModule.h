#pragma once
#include <string_view>

namespace Engine {
class ComponentRegistry;
class World;
}  // namespace Engine

namespace Quillory {

// The developer tools: their template classes, and their answers to the match and the bots.
class DevtoolsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
    static void Wire(Engine::World& world);
    // True in the developer build: its tools are registered and wired.
    static bool IsDeveloperBuild();
    // The developer build's test scenes, outside the scene chain.
    static bool IsTestScene(std::string_view scene);
};

}  // namespace Quillory
