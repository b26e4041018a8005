#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// Hides its object at its first frame (designers leave it visible in the scene).
class DeactivateSelf : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    void Start() override { gameObject()->SetActive(false); }
};

}  // namespace Core
