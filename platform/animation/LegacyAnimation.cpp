/*
 * Keeps named clips as states and advances the current clip's state by the frame's delta time
 * while playing. The public clip field selects the state, so changing it redirects the next Update
 * without another Play.
 */
#include "platform/animation/LegacyAnimation.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace Animation {

void LegacyAnimation::AddClip(std::shared_ptr<AnimationClip> c, const std::string& name) {
    if (!c) return;
    // Dropping the old state first keeps names unique, and the new one starts at time 0.
    std::erase_if(states_, [&](const State& s) { return s.name == name; });
    states_.push_back({name, std::move(c), 0.0f});
}

void LegacyAnimation::RemoveClip(const std::shared_ptr<AnimationClip>& c) {
    std::erase_if(states_, [&](const State& s) { return s.clip == c; });
    if (clip == c) playing_ = false;
}

LegacyAnimation::State* LegacyAnimation::CurrentState() {
    for (auto& s : states_) {
        if (s.clip == clip) return &s;
    }
    return nullptr;
}

bool LegacyAnimation::Play() {
    State* s = CurrentState();
    if (!s) return false;
    playing_ = true;
    return true;
}

void LegacyAnimation::Update() {
    State* s = playing_ ? CurrentState() : nullptr;
    if (!s) return;
    s->time += Engine::Time::deltaTime();
    // A looping clip's time keeps growing past its length.
    if (s->time >= s->length() && !(s->clip && s->clip->isLooping())) {
        playing_ = false;
        s->time = 0.0f;
    }
}

}  // namespace Animation
