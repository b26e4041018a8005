#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Camera.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Holds the scene's camera for parallax decoration, adopting the player camera when its own is gone.
class ParallaxController : public Engine::Behaviour {
public:
    Engine::Ref<Render::Camera> camera;

    static void Register(Engine::ComponentRegistry& registry);
    void Update() override;
};

}  // namespace Quillory
