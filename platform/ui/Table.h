#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace Gui {

// Lays its children out in rows and columns sized by their widgets on Reposition.
class Table : public Engine::Behaviour {
public:
    enum class Direction : int32_t { Down = 0, Up = 1 };
    int32_t columns = 0;  // 0: one row
    Direction direction = Direction::Down;
    glm::vec2 padding{0.0f};
    bool hideInactive = true;
    bool repositionNow = false;
    Engine::Event<> onReposition;

    void Reposition();
    void Update() override {
        if (repositionNow) Reposition();
    }
};

}  // namespace Gui
