#pragma once
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Fixes its light's shadows: hard, at a 4096 resolution.
class LightController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    void OnEnable() override;
};

}  // namespace Quillory
