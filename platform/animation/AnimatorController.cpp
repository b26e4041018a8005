#include "platform/animation/AnimatorController.h"

#include <algorithm>

#include "platform/animation/Animator.h"

namespace Animation {

int32_t AnimatorControllerLayer::FindState(int32_t nameHash) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (Animator::StringToHash(states[i].name) == nameHash) return static_cast<int32_t>(i);
    }
    return -1;
}

void AnimatorController::AddParameter(const std::string& name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = name;
    p.type = type;
    parameters.push_back(std::move(p));
}

AnimatorControllerLayer& AnimatorController::AddLayer(const std::string& name, float defaultWeight) {
    AnimatorControllerLayer l;
    l.name = name;
    l.defaultWeight = defaultWeight;
    layers.push_back(std::move(l));
    return layers.back();
}

AnimatorState& AnimatorController::AddState(const std::string& name, std::shared_ptr<AnimationClip> motion, int32_t layer) {
    if (layers.empty()) AddLayer("Base Layer", 1.0f);
    auto& l = layers.at(static_cast<size_t>(std::clamp<int32_t>(layer, 0, static_cast<int32_t>(layers.size()) - 1)));
    AnimatorState s;
    s.name = name;
    s.motion = std::move(motion);
    l.states.push_back(std::move(s));
    return l.states.back();
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const auto& l : layers) {
        for (const auto& s : l.states) {
            if (s.motion && std::find(out.begin(), out.end(), s.motion) == out.end()) out.push_back(s.motion);
        }
    }
    return out;
}

}  // namespace Animation
