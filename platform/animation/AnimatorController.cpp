/*
 * Builds a state machine graph in memory and derives from it the hashes and positions that
 * playback reads. Names are matched by hash in list order, so the first of several equal hashes
 * wins. BuildIndex goes through the parameters, then each layer's states, then that layer's
 * transitions, because each step looks up what the step before it stored.
 */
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

// The returned reference lasts until the next layer is added, since growing the vector may move
// its elements.
AnimatorControllerLayer& AnimatorController::AddLayer(const std::string& name, float defaultWeight) {
    AnimatorControllerLayer l;
    l.name = name;
    l.defaultWeight = defaultWeight;
    layers.push_back(std::move(l));
    return layers.back();
}

// Compares hashes already stored, so no string is hashed here. BuildIndex also calls it on a layer
// still being built, which works once that layer's states are all in place.
int32_t AnimatorGraphIndex::Layer::FindState(int32_t nameHash) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].shortNameHash == nameHash) return static_cast<int32_t>(i);
    }
    return -1;
}

const AnimatorGraphIndex& AnimatorController::BuildIndex() const {
    auto index = std::make_unique<AnimatorGraphIndex>();
    for (const auto& p : parameters) index->parameterHashes.push_back(Animator::StringToHash(p.name));
    // Relies on parameterHashes having one entry per parameter, at the same position.
    auto parameterOf = [&](const std::string& name) {
        const int32_t h = Animator::StringToHash(name);
        for (size_t i = 0; i < parameters.size(); ++i) {
            if (index->parameterHashes[i] == h) return static_cast<int32_t>(i);
        }
        return -1;
    };
    for (const auto& gl : layers) {
        AnimatorGraphIndex::Layer& il = index->layers.emplace_back();
        for (const auto& st : gl.states) {
            AnimatorGraphIndex::State& is = il.states.emplace_back();
            is.shortNameHash = Animator::StringToHash(st.name);
            // A state "Run" in layer "Base Layer" gets the hash of "Base Layer.Run" here, and the
            // hash of "Run" as its short one.
            is.fullPathHash = Animator::StringToHash(gl.name + "." + st.name);
            if (!st.speedParameter.empty()) {
                // The first parameter with the hash decides: if an Int and a later Float share the
                // name, the result is kMissingSpeedParameter, not the Float's position.
                const int32_t p = parameterOf(st.speedParameter);
                is.speedParameter = p >= 0 && parameters[static_cast<size_t>(p)].type ==
                                                  AnimatorControllerParameterType::Float
                                        ? p
                                        : AnimatorGraphIndex::kMissingSpeedParameter;
            }
        }
        // Must run after the layer's state loop, or destinations further down the list would
        // resolve to -1.
        auto transition = [&](const AnimatorStateTransition& t) {
            AnimatorGraphIndex::Transition it;
            it.destination = il.FindState(Animator::StringToHash(t.destination));
            for (const auto& c : t.conditions) {
                it.conditionParameters.push_back(parameterOf(c.parameter));
                // Triggers are matched by name, and every trigger of that name is collected once.
                // With parameters Speed (float) and Jump (trigger), two conditions on Jump give
                // conditionParameters {1, 1} but triggers {1}.
                for (size_t i = 0; i < parameters.size(); ++i) {
                    const auto& p = parameters[i];
                    if (p.type == AnimatorControllerParameterType::Trigger && p.name == c.parameter &&
                        std::find(it.triggers.begin(), it.triggers.end(), static_cast<int32_t>(i)) ==
                            it.triggers.end())
                        it.triggers.push_back(static_cast<int32_t>(i));
                }
            }
            return it;
        };
        for (size_t si = 0; si < gl.states.size(); ++si) {
            for (const auto& t : gl.states[si].transitions)
                il.states[si].transitions.push_back(transition(t));
        }
        for (const auto& t : gl.anyStateTransitions) il.anyState.push_back(transition(t));
        il.defaultState = gl.defaultState.empty() ? (gl.states.empty() ? -1 : 0)
                                                  : il.FindState(Animator::StringToHash(gl.defaultState));
    }
    // Stored only when complete, so an exception on the way leaves index_ empty and the next
    // Index() call builds afresh.
    index_ = std::move(index);
    return *index_;
}

AnimatorState& AnimatorController::AddState(const std::string& name, std::shared_ptr<AnimationClip> motion, int32_t layer) {
    // Guarantees at least one layer, so the upper bound of the clamp below is never negative. With
    // two layers, layer 5 goes to 1 and layer -3 to 0.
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
            // A clip shared by several states is listed once, by pointer, at its first use; states
            // without a clip are skipped.
            if (s.motion && std::find(out.begin(), out.end(), s.motion) == out.end()) out.push_back(s.motion);
        }
    }
    return out;
}

}  // namespace Animation
