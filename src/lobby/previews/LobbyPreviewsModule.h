#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Registers the lobby preview cameras' components for templates.
class LobbyPreviewsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
