#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// On a skin's model template: its renderers, in the order of the character model's main renderers.
class SkinLinks : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    std::vector<Engine::Ref<Render::SkinnedMeshRenderer>> skinnedMeshRenderers;
};

}  // namespace Quillory
