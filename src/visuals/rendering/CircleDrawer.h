#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/MeshRenderer.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Sets the radius of a circle shader on its own material instance.
class CircleDrawer : public Engine::Behaviour {
public:
    Engine::Ref<Render::MeshRenderer> circleMesh;

    static void Register(Engine::ComponentRegistry& registry);
    void SetRadius(float radius);
};

}  // namespace Quillory
