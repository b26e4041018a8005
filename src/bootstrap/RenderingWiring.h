#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Bootstrap {

// The rendering aids' template classes and the lobby preview cameras' switcher.
void RegisterRenderingComponents(Engine::ComponentRegistry& registry);
// Start-up work of the rendering aids: the shader warm-up.
void WireRendering();

}  // namespace Bootstrap
