#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/ui/LayoutGroup.h"

namespace Gui {

// Lays its children out in rows and columns sized by their widgets.
class Table : public LayoutGroup {
public:
    enum class Direction : int32_t { Down = 0, Up = 1 };
    int32_t columns = 0;  // 0: one row
    Direction direction = Direction::Down;
    glm::vec2 padding{0.0f};

protected:
    void Arrange(const std::vector<Engine::Transform*>& items) override;
};

}  // namespace Gui
