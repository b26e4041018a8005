#pragma once
#include <glm/glm.hpp>

#include "platform/render/Color.h"

namespace Render {

// Immediate-mode lines: Begin, pairs of vertices, End; kept in the world's RenderRecord.
class GL {
public:
    static void Begin();
    static void Color(const Render::Color& c);
    static void Vertex(glm::vec3 v);
    static void End();
};

}  // namespace Render
