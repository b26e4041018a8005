#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "platform/render/Bounds.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"

namespace Fieldhaven::Brackwise::TechArt {

// Debugging lines in immediate mode, through the null renderer's line record.
class GLUtils {
public:
    struct Statics {
        std::shared_ptr<Render::Material> material;  // "Materials/glMaterial", loaded on first use
    };
    static void Line(glm::vec3 start, glm::vec3 direction, float length, const Render::Color& colour);
    static void Point(glm::vec3 position, const Render::Color& colour, float size);
    static void Square(glm::vec3 centre, const Render::Color& colour, float size);
    static void Bounds(const Render::Bounds& box, const Render::Color& colour);
    // The twelve edges between the corners of the box from min to max.
    static void WireBox(glm::vec3 min, glm::vec3 max, const Render::Color& colour);
    static const std::shared_ptr<Render::Material>& GetMaterial();
};

}  // namespace Fieldhaven::Brackwise::TechArt
