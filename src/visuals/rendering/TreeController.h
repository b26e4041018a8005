#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/MeshRenderer.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// A tree that may later dissolve near the player; for now it only remembers its renderers.
class TreeController : public Engine::Behaviour {
public:
    float hidingRadius = 0;
    float dissolveTime = 0;

    static void Register(Engine::ComponentRegistry& registry);
    void Start() override;
    const std::vector<Engine::Ref<Render::MeshRenderer>>& renderers() const { return renderers_; }

private:
    std::vector<Engine::Ref<Render::MeshRenderer>> renderers_;
};

}  // namespace Quillory
