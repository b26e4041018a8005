#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/engine/Behaviour.h"

namespace Animation {

// The clip-player component: holds clips by name and plays one at a time on the frame clock.
// A clip that is not looping stops at its end and its state time goes back to 0.
class LegacyAnimation : public Engine::Behaviour {
public:
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        float time = 0.0f;
        float length() const { return clip ? clip->length() : 0.0f; }
    };

    std::shared_ptr<AnimationClip> clip;  // the current clip

    void AddClip(std::shared_ptr<AnimationClip> c, const std::string& name);
    void RemoveClip(const std::shared_ptr<AnimationClip>& c);
    // Plays the current clip; false without one.
    bool Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // The state of the current clip, or null.
    State* CurrentState();

    void Update() override;

private:
    std::vector<State> states_;
    bool playing_ = false;
};

}  // namespace Animation
