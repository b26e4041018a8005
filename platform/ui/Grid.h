#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace Gui {

// Lays its children out in fixed-size cells on Reposition (at once, or in the next update when
// repositionNow is set).
class Grid : public Engine::Behaviour {
public:
    enum class Arrangement : int32_t { Horizontal = 0, Vertical = 1 };
    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    int32_t maxPerLine = 0;  // 0: one line
    bool hideInactive = true;
    bool repositionNow = false;
    Engine::Event<> onReposition;

    void Reposition();
    void Update() override {
        if (repositionNow) Reposition();
    }
};

}  // namespace Gui
