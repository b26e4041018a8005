#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/World.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// A door trap of the scene; it lists itself with the scene's trap system while it lives.
class DoorActiveSceneTrap : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Transform* mainTransform() const { return transform(); }
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Quillory::Match
