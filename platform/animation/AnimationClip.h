#pragma once
#include <string>
#include <vector>

#include "platform/animation/AnimationEvent.h"

namespace Animation {

// A clip's timing: length, looping, and its events in time order. Clips are shared assets:
// an event added to a clip is seen by every state machine that plays it.
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false) : name_(std::move(name)), length_(length), loop_(loop) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    void SetLength(float l) { length_ = l; }
    bool isLooping() const { return loop_; }
    // Clips for the clip-player component rather than a state machine.
    bool legacy = false;
    void SetLooping(bool on) { loop_ = on; }

    // Keeps events ordered by time; events at equal times stay in insertion order.
    void AddEvent(AnimationEvent e);
    void AddEvent(float time, std::string functionName) {
        AnimationEvent e;
        e.time = time;
        e.functionName = std::move(functionName);
        AddEvent(std::move(e));
    }
    const std::vector<AnimationEvent>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }

private:
    std::string name_;
    float length_ = 1.0f;
    bool loop_ = false;
    std::vector<AnimationEvent> events_;
};

}  // namespace Animation
