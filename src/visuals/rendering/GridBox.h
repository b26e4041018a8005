#pragma once
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Bounds.h"

namespace Fieldhaven::Brackwise::TechArt {

// The cubic cells of a world box shared by the splitter and the static combiner. Loops over cells
// run to each count inclusive; a cell holds the points of [min, max) on every axis.
struct GridBox {
    glm::vec3 minBounds{0};
    glm::vec3 maxBounds{0};
    float gridSize = 150;

    glm::ivec3 Counts() const {
        const glm::vec3 s = maxBounds - minBounds;
        return {static_cast<int32_t>(std::floor(s.x / gridSize)), static_cast<int32_t>(std::floor(s.y / gridSize)),
                static_cast<int32_t>(std::floor(s.z / gridSize))};
    }
    glm::vec3 Origin() const { return glm::floor(minBounds); }
    Render::Bounds Cell(int32_t i, int32_t j, int32_t k) const {
        const glm::vec3 centre = Origin() + gridSize * glm::vec3(i, j, k) + glm::vec3(gridSize * 0.5f);
        return Render::Bounds(centre, glm::vec3(gridSize));
    }
    static bool InCell(const Render::Bounds& cell, glm::vec3 p) {
        const glm::vec3 lo = cell.min(), hi = cell.max();
        return p.x >= lo.x && p.x < hi.x && p.y >= lo.y && p.y < hi.y && p.z >= lo.z && p.z < hi.z;
    }
    // The author's overlay: every cell green, then the box red; nothing above 10000 cells.
    void DrawOverlay() const;
};

}  // namespace Fieldhaven::Brackwise::TechArt
