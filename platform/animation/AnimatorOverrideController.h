#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/AnimatorController.h"

namespace Animation {

using ClipPair = std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>;

// A controller's graph with some of its clips replaced. Every base clip has a slot; an empty
// override plays the base clip.
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<AnimatorController> base = nullptr);

    std::shared_ptr<AnimatorController> runtimeAnimatorController() const { return base_; }
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> base);

    int32_t overridesCount() const { return static_cast<int32_t>(overrides_.size()); }
    // (base clip, override or null) for every base clip.
    void GetOverrides(std::vector<ClipPair>& out) const { out = overrides_; }
    // Pairs whose base clip is not among the base clips are ignored.
    void ApplyOverrides(const std::vector<ClipPair>& pairs);
    // The override of the base clip of that name (null when none or unknown).
    std::shared_ptr<AnimationClip> Get(const std::string& baseClipName) const;
    void Set(const std::string& baseClipName, std::shared_ptr<AnimationClip> clip);

    const AnimatorController* Graph() const override { return base_.get(); }
    const std::shared_ptr<AnimationClip>& Resolve(const std::shared_ptr<AnimationClip>& clip) const override;
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const override;

private:
    std::shared_ptr<AnimatorController> base_;
    std::vector<ClipPair> overrides_;
};

}  // namespace Animation
