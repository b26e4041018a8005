#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/RuntimeAnimatorController.h"
#include "platform/animation/StateMachineBehaviour.h"

namespace Animation {

enum class AnimatorControllerParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode : int32_t { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// Taken as soon as its conditions hold (and, with an exit time, once the source state's normalised
// time has reached it). Transitions are instant: nothing is blended.
struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float offset = 0.0f;  // normalised start time in the destination
    bool canTransitionToSelf = false;  // for transitions from any state
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> motion;
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter that multiplies the speed, when named
    std::vector<AnimatorStateTransition> transitions;
    std::vector<std::function<std::unique_ptr<StateMachineBehaviour>()>> behaviours;
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 0.0f;  // the base layer always weighs 1
    std::vector<AnimatorState> states;
    std::string defaultState;     // the first state when empty
    std::vector<AnimatorStateTransition> anyStateTransitions;
    // The first state of that name hash, or -1 (hashes every name: for reading and checking a graph).
    int32_t FindState(int32_t nameHash) const;
};

// What the state machine reads every frame, derived from a graph once: name hashes, and the
// states and parameters that names lead to as positions (-1: none). It mirrors the graph's layers,
// states and transitions one to one.
struct AnimatorGraphIndex {
    static constexpr int32_t kNoSpeedParameter = -1;
    static constexpr int32_t kMissingSpeedParameter = -2;  // named, but no float parameter has the name
    struct Transition {
        int32_t destination = -1;                  // the first state of the destination's name hash
        std::vector<int32_t> conditionParameters;  // per condition: the first parameter of its name hash
        std::vector<int32_t> triggers;             // trigger parameters its conditions name, reset when taken
    };
    struct State {
        int32_t shortNameHash = 0;
        int32_t fullPathHash = 0;
        int32_t speedParameter = kNoSpeedParameter;
        std::vector<Transition> transitions;
    };
    struct Layer {
        int32_t defaultState = -1;
        std::vector<State> states;
        std::vector<Transition> anyState;
        int32_t FindState(int32_t nameHash) const;
    };
    std::vector<int32_t> parameterHashes;
    std::vector<Layer> layers;
};

// A state machine graph: parameters and layers of states with clips, transitions and behaviours.
// A graph is complete before an animator first plays it: its index is built then and kept.
class AnimatorController : public RuntimeAnimatorController {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    void AddParameter(const std::string& name, AnimatorControllerParameterType type);
    AnimatorControllerLayer& AddLayer(const std::string& name, float defaultWeight = 0.0f);
    // Adds to the given layer and returns the state (valid until the next state is added).
    AnimatorState& AddState(const std::string& name, std::shared_ptr<AnimationClip> motion, int32_t layer = 0);

    const AnimatorController* Graph() const override { return this; }
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const override;
    // Built on the first call.
    const AnimatorGraphIndex& Index() const { return index_ ? *index_ : BuildIndex(); }

  private:
    const AnimatorGraphIndex& BuildIndex() const;
    mutable std::unique_ptr<AnimatorGraphIndex> index_;
};

}  // namespace Animation
