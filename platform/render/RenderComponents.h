#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Render {

// Renderer, camera and line types with their serialised fields, for templates and scenes.
// Materials are named by asset path.
void RegisterRenderComponents(Engine::ComponentRegistry& registry);

}  // namespace Render
