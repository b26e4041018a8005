#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// One expanding ground wave: its material learns the centre, width and time, and the wave removes
// itself one period after it starts.
class GroundHighlightController : public Engine::Behaviour {
public:
    Engine::Ref<Render::MeshRenderer> mr;
    float timeout = 0;
    float duration = 0;
    float width = 0;

    static void Register(Engine::ComponentRegistry& registry);
    void Start() override;
    void Update() override;
    const std::shared_ptr<Render::Material>& materialInstance() const { return material_; }

private:
    std::shared_ptr<Render::Material> material_;
    double startedAt_ = 0;
};

}  // namespace Quillory
