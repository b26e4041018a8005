#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Registers the lobby preview cameras' components for templates.
class LobbyPreviewsComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
