/*
 * Collects input in queues and turns it into per-frame state when the world's inputPolled event
 * runs Poll. The Queue and touch calls only append; the pointer position is the exception and
 * changes at once. Poll drains keys, text and buttons, lets PollTouches rebuild the touch list
 * from the queued finger changes, then raises polled. With touch emulation on, pointer button 0
 * feeds the same finger queue as real touches.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/World.h"

namespace Platform {

Input& Input::Of(Engine::World& world) {
    Input& in = world.Get<Input>();
    // The flag keeps the hook to one per Input: a second Poll in the same step would clear the
    // presses and releases the first had just published.
    if (!in.attached_) {
        in.attached_ = true;
        in.world_ = &world;
        Input* self = &in;
        world.inputPolled.Add([self] { self->Poll(); }).Detach();
    }
    return in;
}

Input& Input::Current() { return Of(Engine::World::Current()); }

const Touch& Input::GetTouch(int32_t index) const {
    if (index < 0 || index >= touchCount()) throw std::out_of_range("Index out of bounds.");
    return touches_[static_cast<size_t>(index)];
}

// Queued input and touches are left alone, so a key press still waiting in keyDown_ is reported by
// the next Poll.
void Input::ResetInputAxes() {
    down_.clear();
    up_.clear();
    held_.clear();
    buttonsDown_.clear();
    buttonsUp_.clear();
    buttonsHeld_.clear();
    ++resets_;
}

void Input::BeginTouch(int32_t finger, glm::vec2 at) { pending_.push_back({Action::Begin, finger, at}); }
void Input::MoveTouch(int32_t finger, glm::vec2 to) { pending_.push_back({Action::Move, finger, to}); }
void Input::EndTouch(int32_t finger) { pending_.push_back({Action::End, finger, glm::vec2(0.0f)}); }
void Input::CancelTouch(int32_t finger) { pending_.push_back({Action::Cancel, finger, glm::vec2(0.0f)}); }

void Input::SetPointerPosition(glm::vec2 at) {
    // A press still in the queue counts as well as a held button, so a move right after
    // QueuePointerDown is queued behind its BeginTouch.
    bool dragging = pointer_ != at && emulateTouchesWithPointer &&
                    (std::count(buttonDown_.begin(), buttonDown_.end(), 0) > 0 || buttonsHeld_.count(0) > 0);
    pointer_ = at;
    if (dragging) MoveTouch(0, at);
}

void Input::QueuePointerDown(int32_t button) {
    buttonDown_.push_back(button);
    if (button == 0 && emulateTouchesWithPointer) BeginTouch(0, pointer_);
}

void Input::QueuePointerUp(int32_t button) {
    buttonUp_.push_back(button);
    if (button == 0 && emulateTouchesWithPointer) EndTouch(0);
}

Input::Finger* Input::FindFinger(int32_t id) {
    for (auto& f : fingers_) {
        if (f.id == id) return &f;
    }
    return nullptr;
}

void Input::Poll() {
    down_.clear();
    up_.clear();
    // Presses are applied before releases, so a tap queued within one frame shows in both down_
    // and up_ and is not left in held_.
    for (KeyCode k : keyDown_) {
        down_.insert(k);
        held_.insert(k);
    }
    for (KeyCode k : keyUp_) {
        up_.insert(k);
        held_.erase(k);
    }
    keyDown_.clear();
    keyUp_.clear();
    inputString_ = std::move(text_);
    text_.clear();
    buttonsDown_.clear();
    buttonsUp_.clear();
    for (int32_t b : buttonDown_) {
        buttonsDown_.insert(b);
        buttonsHeld_.insert(b);
    }
    for (int32_t b : buttonUp_) {
        buttonsUp_.insert(b);
        buttonsHeld_.erase(b);
    }
    buttonDown_.clear();
    buttonUp_.clear();
    PollTouches();
    polled.Raise();
}

void Input::PollTouches() {
    float dt = world_ ? static_cast<float>(world_->TimeData().unscaledDeltaTime) : 0.0f;
    // A raw frame replaces the whole touch list. fingers_ and pending_ are not advanced meanwhile,
    // so queued finger changes wait until the raw frames run out.
    if (!rawFrames_.empty()) {
        touches_ = std::move(rawFrames_.front());
        rawFrames_.pop_front();
        return;
    }
    // Fingers lifted last frame are gone.
    std::erase_if(fingers_, [](const Finger& f) { return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled; });
    // The position shown last frame becomes the base for this frame's delta, and a finger without
    // a change keeps Stationary.
    for (auto& f : fingers_) {
        f.reported = f.position;
        f.phase = TouchPhase::Stationary;
    }
    // One change per finger per frame; the rest waits for the next frames, in order.
    std::vector<int32_t> changed;
    std::deque<Pending> later;
    for (const Pending& p : pending_) {
        // Once a finger has changed, its remaining entries are all deferred, which keeps their
        // order: Begin, Move and End queued together are reported as Began, Moved and Ended over
        // three frames.
        if (std::find(changed.begin(), changed.end(), p.finger) != changed.end()) {
            later.push_back(p);
            continue;
        }
        Finger* f = FindFinger(p.finger);
        if (p.action == Action::Begin) {
            if (f) {
                f->position = f->reported = p.at;
                f->phase = TouchPhase::Began;
            } else {
                fingers_.push_back({p.finger, p.at, p.at, TouchPhase::Began});
            }
        } else if (!f) {
            // Skipping here also leaves the finger out of changed, so a Begin later in the queue
            // can still take effect this frame.
            continue;  // no such finger down: nothing to move or lift
        } else if (p.action == Action::Move) {
            f->position = p.at;
            f->phase = TouchPhase::Moved;
        } else {
            f->phase = p.action == Action::End ? TouchPhase::Ended : TouchPhase::Canceled;
        }
        changed.push_back(p.finger);
    }
    pending_ = std::move(later);
    touches_.clear();
    for (const auto& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.phase = f.phase;
        t.position = f.position;
        t.deltaPosition = f.phase == TouchPhase::Began ? glm::vec2(0.0f) : f.position - f.reported;
        t.deltaTime = dt;
        touches_.push_back(t);
    }
}

}  // namespace Platform
