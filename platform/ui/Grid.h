#pragma once
#include <cstdint>

#include "platform/ui/LayoutGroup.h"

namespace Gui {

// Lays its children out in fixed-size cells.
class Grid : public LayoutGroup {
public:
    enum class Arrangement : int32_t { Horizontal = 0, Vertical = 1 };
    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    int32_t maxPerLine = 0;  // 0: one line

protected:
    void Arrange(const std::vector<Engine::Transform*>& items) override;
};

}  // namespace Gui
