/*
 * Places items in equal cells, rightwards and downwards from the local origin, and keeps each
 * item's z.
 */
#include "platform/ui/Grid.h"

#include "platform/engine/Transform.h"

namespace Gui {

void Grid::Arrange(const std::vector<Engine::Transform*>& items) {
    int32_t x = 0, y = 0;
    for (Engine::Transform* t : items) {
        const glm::vec3 p = t->localPosition();
        t->SetLocalPosition(arrangement == Arrangement::Horizontal
                                ? glm::vec3(cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), p.z)
                                : glm::vec3(cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), p.z));
        // With maxPerLine 3, the fourth item opens the second line; zero or less never wraps.
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
}

}  // namespace Gui
