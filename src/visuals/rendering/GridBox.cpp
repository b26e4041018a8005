/*
 * Draws each grid cell as a green wire box and the whole bounds in red, unless the grid is too
 * large.
 */
#include "visuals/rendering/GridBox.h"

#include "visuals/rendering/GLUtils.h"

namespace Fieldhaven::Brackwise::TechArt {

void GridBox::DrawOverlay() const {
    const glm::ivec3 c = Counts();
    // Widening the first factor makes the whole product 64-bit; 2000 cells per axis give
    // 8,000,000,000, beyond a 32-bit integer.
    if (static_cast<int64_t>(c.x) * c.y * c.z > 10000) return;
    const Render::Color green(0, 1, 0, 1), red(1, 0, 0, 1);
    for (int32_t i = 0; i <= c.x; ++i) {
        for (int32_t j = 0; j <= c.y; ++j) {
            for (int32_t k = 0; k <= c.z; ++k) {
                const Render::Bounds cell = Cell(i, j, k);
                GLUtils::WireBox(cell.min(), cell.max(), green);
            }
        }
    }
    GLUtils::WireBox(minBounds, maxBounds, red);
}

}  // namespace Fieldhaven::Brackwise::TechArt
