/*
 * Places items row by row in a grid whose column widths and row heights come from the largest
 * widget in them. A first pass measures the items, and a second one positions them.
 */
#include "platform/ui/Table.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Widget.h"

namespace Gui {

void Table::Arrange(const std::vector<Engine::Transform*>& items) {
    // At least one column, so an empty table doesn't divide by zero below.
    const size_t cols = columns > 0 ? static_cast<size_t>(columns) : std::max<size_t>(items.size(), 1);
    // Rounds up: 7 items in 3 columns take 3 rows.
    const size_t rows = (items.size() + cols - 1) / cols;
    std::vector<float> colW(cols, 0.0f), rowH(rows, 0.0f);
    auto sizeOf = [](Engine::Transform* t) {
        const Widget* w = t->gameObject()->GetComponent<Widget>();
        return w ? glm::vec2(w->localSize()) : glm::vec2(0.0f);
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const glm::vec2 s = sizeOf(items[i]);
        colW[i % cols] = std::max(colW[i % cols], s.x);
        rowH[i / cols] = std::max(rowH[i / cols], s.y);
    }
    float y = 0.0f;
    for (size_t r = 0; r < rows; ++r) {
        float x = 0.0f;
        for (size_t c = 0; c < cols && r * cols + c < items.size(); ++c) {
            Engine::Transform* t = items[r * cols + c];
            const Widget* w = t->gameObject()->GetComponent<Widget>();
            // Items without a widget have no size and are placed by their top-left corner.
            const glm::vec2 po = w ? w->pivotOffset() : glm::vec2(0.0f, 1.0f);
            const glm::vec2 s = sizeOf(t);
            const float top = direction == Direction::Down ? -y : y + rowH[r];
            // Moves from the cell's top-left corner to the item's pivot: a centred 40x20 item in
            // the first cell, without padding, lands at (20, -10).
            t->SetLocalPosition({x + po.x * s.x + padding.x, top - (1.0f - po.y) * s.y - padding.y, 0.0f});
            x += colW[c] + padding.x * 2.0f;
        }
        y += rowH[r] + padding.y * 2.0f;
    }
}

}  // namespace Gui
