#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/render/Material.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Sets the per-platform vertical flip of the material that shows the bloom.
class BloomRenderController : public Engine::Behaviour {
public:
    std::shared_ptr<Render::Material> bloomRenderMaterial;

    static void Register(Engine::ComponentRegistry& registry);
    void OnEnable() override;
};

}  // namespace Quillory
