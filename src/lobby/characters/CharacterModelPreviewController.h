#pragma once
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// On each preview model: its animator and its main renderers, in a fixed order.
class CharacterModelPreviewController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr const char* kSkipStart = "SkipStart";

    Engine::Ref<Animation::Animator> previewAnimator;
    bool skipStartAnimation = false;
    std::vector<Engine::Ref<Render::SkinnedMeshRenderer>> playerMainRenderers;

    void SetSkipStart(bool skip);
};

}  // namespace Quillory::Lobby
