#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Where the icons of one item land on a window: its transform, for the item id itemIndex.
class ItemObtainingIndicationPoint : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    int32_t itemIndex = 0;
};

}  // namespace Quillory
