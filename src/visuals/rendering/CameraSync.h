#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Camera.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Makes its camera follow another: projection, then world pose, every `framesSkip` frames.
class CameraSync : public Engine::Behaviour {
public:
    Engine::Ref<Render::Camera> targetCamera;
    int32_t framesSkip = 1;

    static void Register(Engine::ComponentRegistry& registry);
    void Start() override { own_ = GetComponent<Render::Camera>(); }
    void LateUpdate() override;

private:
    Engine::Ref<Render::Camera> own_;
};

}  // namespace Quillory
