/*
 * Keeps a list of (base clip, override) slots beside a shared base controller.
 * SetRuntimeAnimatorController builds the slots, ApplyOverrides and Set fill them, and Resolve and
 * animationClips fall back to the base clip where a slot has no override. Each edit calls Changed,
 * so a player polling the counters knows to resolve its clips again.
 */
#include "platform/animation/AnimatorOverrideController.h"

namespace Animation {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<AnimatorController> base) {
    SetRuntimeAnimatorController(std::move(base));
}

void AnimatorOverrideController::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> base) {
    base_ = std::move(base);
    overrides_.clear();
    // True marks a new graph as well as new clips; the override setters pass false because the
    // graph stays the same.
    Changed(true);
    if (!base_) return;
    for (auto& clip : base_->animationClips()) overrides_.emplace_back(clip, nullptr);
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipPair>& pairs) {
    Changed(false);
    for (const auto& [base, over] : pairs) {
        for (auto& slot : overrides_) {
            if (slot.first == base) slot.second = over;
        }
    }
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::Get(const std::string& baseClipName) const {
    for (const auto& [base, over] : overrides_) {
        if (base && base->name() == baseClipName) return over;
    }
    return nullptr;
}

void AnimatorOverrideController::Set(const std::string& baseClipName, std::shared_ptr<AnimationClip> clip) {
    Changed(false);
    for (auto& slot : overrides_) {
        if (slot.first && slot.first->name() == baseClipName) slot.second = clip;
    }
}

// Returns a reference into the slot list or to the argument itself, so copy the pointer before
// changing the slots.
const std::shared_ptr<AnimationClip>& AnimatorOverrideController::Resolve(
    const std::shared_ptr<AnimationClip>& clip) const {
    for (const auto& [base, over] : overrides_) {
        if (base == clip && over) return over;
    }
    return clip;
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorOverrideController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const auto& [base, over] : overrides_) out.push_back(over ? over : base);
    return out;
}

}  // namespace Animation
