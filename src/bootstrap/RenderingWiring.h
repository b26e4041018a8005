#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Bootstrap {

// Start-up work of the rendering aids: the shader warm-up.
void WireRendering();

}  // namespace Bootstrap
