#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

namespace Gui {

// The top of an interface hierarchy, laid out for a fixed height in interface units.
class UIRoot : public Engine::Behaviour {
public:
    int32_t manualHeight = 1334;
    int32_t activeHeight() const { return manualHeight; }
    // The root above (or on) the transform's object, or null.
    static UIRoot* Find(const Engine::Transform* transform);
};

}  // namespace Gui
