#pragma once
#include <memory>

#include "platform/animation/AnimationClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "ui/progressindication/ProgressIndication.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Poses an object at the point of a clip that the fraction names.
class ProgressIndicationAnimation : public ProgressIndication {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> animationObject;
    std::shared_ptr<Animation::AnimationClip> animationClip;

    // The clip time last sampled (headless: the pose is this time of the clip).
    float sampledTime() const { return sampledTime_; }
    void Awake() override;
    void SetProgress(float fraction) override;

private:
    float sampledTime_ = 0.0f;
};

}  // namespace Quillory::UI
