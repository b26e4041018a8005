#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/physics/Collider.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Keyboard keys of a button (configuration only) and whether all its colliders take touches.
class ButtonHotKey : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::vector<int32_t> keys;

    bool AllCollidersEnabled();

private:
    std::optional<std::vector<Engine::Ref<Engine::Collider>>> colliders_;
};

}  // namespace Quillory::UI
