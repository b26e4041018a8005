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
    int32_t FindState(int32_t nameHash) const;
};

// A state machine graph: parameters and layers of states with clips, transitions and behaviours.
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
};

}  // namespace Animation
