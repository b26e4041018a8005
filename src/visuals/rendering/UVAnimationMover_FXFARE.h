/*
 * Declares a component that keeps a scrolling state per texture slot and the property block it is
 * written to. The public fields are filled from data; the ids and the block are prepared in Awake
 * and used in each Update.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Renderer.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Scrolls texture offsets through a property block, so the shared material never changes.
class UVAnimationMover_FXFARE : public Engine::Behaviour {
public:
    struct AnimationChanelDesc {
        std::string TextureSlotName;
        float xSpeed = 0;
        float ySpeed = 0;
        // Scale in x and y, offset in z and w.
        glm::vec4 st{1, 1, 0, 0};
        // Holds no usable id until Awake has looked it up.
        int32_t propID = 0;
    };

    std::vector<AnimationChanelDesc> AnimationChanelDescArray;
    bool UseUnscaleTimeSource = false;
    Engine::Ref<Render::Renderer> renderer;

    static void Register(Engine::ComponentRegistry& registry);
    void Awake() override;
    void Update() override;
    const Render::MaterialPropertyBlock& block() const { return block_; }

private:
    Render::MaterialPropertyBlock block_;
};

}  // namespace Quillory
