/*
 * Collects key and touch input between frames and publishes it once per poll. The touch methods
 * queue events and remember each finger's last position; Poll, hooked to the world's inputPolled
 * event by Of, turns the queues into the current state and then raises `polled`.
 */
#include "ui/Input.h"

#include <algorithm>

#include "engine/World.h"

namespace Gui {

Input& Input::Of(Engine::World& world) {
    Input& in = world.Get<Input>();
    if (!in.attached_) {
        in.attached_ = true;
        Input* self = &in;
        world.inputPolled.Add([self] { self->Poll(); });
    }
    return in;
}

Input& Input::Current() { return Of(Engine::World::Current()); }

void Input::BeginTouch(int32_t finger, glm::vec2 at) {
    // Drops any older entry, keeping one position per finger.
    last_.erase(std::remove_if(last_.begin(), last_.end(), [&](auto& p) { return p.first == finger; }), last_.end());
    last_.emplace_back(finger, at);
    QueueTouch({finger, at, glm::vec2(0.0f), TouchPhase::Began});
}

void Input::MoveTouch(int32_t finger, glm::vec2 to) {
    // A finger without a recorded position moves with a zero delta.
    glm::vec2 from = to;
    for (auto& p : last_) {
        if (p.first == finger) {
            from = p.second;
            p.second = to;
        }
    }
    QueueTouch({finger, to, to - from, TouchPhase::Moved});
}

void Input::EndTouch(int32_t finger) {
    glm::vec2 at(0.0f);
    for (auto& p : last_) {
        if (p.first == finger) at = p.second;
    }
    last_.erase(std::remove_if(last_.begin(), last_.end(), [&](auto& p) { return p.first == finger; }), last_.end());
    QueueTouch({finger, at, glm::vec2(0.0f), TouchPhase::Ended});
}

// Queued keys survive this and take effect at the next Poll.
void Input::ResetInputAxes() {
    down_.clear();
    up_.clear();
    held_.clear();
    ++resets_;
}

void Input::Poll() {
    down_.clear();
    up_.clear();
    for (KeyCode k : queuedDown_) {
        down_.insert(k);
        held_.insert(k);
    }
    // Releases come after presses: a key queued in both shows as down and up, but not held.
    for (KeyCode k : queuedUp_) {
        up_.insert(k);
        held_.erase(k);
    }
    queuedDown_.clear();
    queuedUp_.clear();
    touches_ = std::move(queuedTouches_);
    queuedTouches_.clear();
    // Raised last, so listeners see the complete new state.
    polled.Raise();
}

}  // namespace Gui
