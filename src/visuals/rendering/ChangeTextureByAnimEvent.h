#pragma once
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UITexture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Swaps the texture of the interface texture on its object when an animation event calls it.
class ChangeTextureByAnimEvent : public Engine::Behaviour, public Animation::AnimationEventReceiver {
public:
    Gui::TexturePtr newTexture;

    static void Register(Engine::ComponentRegistry& registry);
    void Start() override;
    void ChangeTexture();
    // The state machine on its object calls "ChangeTexture" from a clip.
    bool OnAnimationEvent(const Animation::AnimationEvent& e) override;
    void SetNewTexture(Gui::TexturePtr t) { newTexture = std::move(t); }

private:
    Engine::Ref<Gui::UITexture> widget_;
};

}  // namespace Quillory
