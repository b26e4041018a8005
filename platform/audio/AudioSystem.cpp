/*
 * Simulates event playback without producing sound: calls change an instance's state and append a
 * record, and Advance moves the states on as the world presents frames. Instances live in a map by
 * id, with a parallel id list that fixes the order they are stepped in. An instance leaves both
 * only when it is released and stopped, so each path that stops or releases one ends in
 * FreeIfDone. The queries read either the live instances or the record log.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Audio {

AudioSystem& AudioSystem::Current() { return Of(Engine::World::Current()); }

AudioSystem& AudioSystem::Of(Engine::World& world) {
    auto& a = world.Get<AudioSystem>();
    // The flag keeps this to one handler per system; a second would advance every instance twice
    // per frame.
    if (!a.hooked_) {
        a.hooked_ = true;
        a.world_ = &world;
        // The world outlives its systems, so the handler never sees a destroyed one.
        world.presented.Add([&a, &world](float) { a.Advance(static_cast<float>(world.TimeData().unscaledDeltaTime)); }).Detach();
    }
    return a;
}

// An empty prefix would match every path, so it is taken to mean that nothing is music. With the
// default prefix, "event:/Music/Theme" is music and "event:/UI/Click" is not.
bool AudioSystem::IsMusic(const std::string& path) const {
    return !musicPrefix.empty() && path.compare(0, musicPrefix.size(), musicPrefix) == 0;
}

void AudioSystem::Record(AudioOp op, uint64_t id, const std::string& path, std::string name, float value,
                         glm::vec3 position) {
    AudioRecord r;
    r.op = op;
    r.instance = id;
    r.path = path;
    r.name = std::move(name);
    r.value = value;
    r.position = position;
    // Judged at the moment of the request: muting or unmuting a bus later does not alter records
    // already written. Other operations always record false.
    r.audible = (op == AudioOp::Start || op == AudioOp::OneShot) && BusAudible(path);
    r.frame = world_ ? world_->TimeData().frameCount : 0;
    records_.push_back(std::move(r));
}

EventInstance AudioSystem::CreateInstance(const std::string& path) {
    // Incrementing first makes 1 the first id, which leaves 0 free for the empty handle and for
    // records that concern no single instance.
    uint64_t id = ++nextId_;
    Instance in;
    in.path = path;
    instances_.emplace(id, std::move(in));
    order_.push_back(id);
    Record(AudioOp::Create, id, path);
    return EventInstance(world_ ? world_->Id() : Engine::WorldId{}, id);
}

void AudioSystem::PlayOneShot(const std::string& path, glm::vec3 position) {
    uint64_t id = ++nextId_;
    Instance in;
    in.path = path;
    in.position = position;
    in.state = PlaybackState::Starting;
    // No handle is returned, so nobody could release a one-shot later. Being released from the
    // start lets it be freed as soon as it stops.
    in.released = true;
    in.oneShot = true;
    instances_.emplace(id, std::move(in));
    order_.push_back(id);
    Record(AudioOp::OneShot, id, path, {}, 0.0f, position);
}

void AudioSystem::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    Record(muted ? AudioOp::MuteMusic : AudioOp::UnmuteMusic, 0, {});
}

void AudioSystem::SetSoundsMuted(bool muted) {
    soundsMuted_ = muted;
    Record(muted ? AudioOp::MuteSounds : AudioOp::UnmuteSounds, 0, {});
}

void AudioSystem::StopAll(StopMode mode) {
    Record(AudioOp::StopAll, 0, {}, {}, static_cast<float>(mode));
    // Iterates over a copy because FreeIfDone erases from order_ during the loop.
    auto ids = order_;
    for (uint64_t id : ids) {
        auto it = instances_.find(id);
        if (it == instances_.end() || !Active(it->second.state)) continue;
        if (mode == StopMode::Immediate) {
            it->second.state = PlaybackState::Stopped;
            FreeIfDone(id);
        } else {
            it->second.state = PlaybackState::Stopping;
            it->second.fadeLeft = fadeOutSeconds;
        }
    }
}

void AudioSystem::StartInstance(uint64_t id) {
    auto it = instances_.find(id);
    if (it == instances_.end()) return;
    // Starting again restarts the event from its beginning.
    it->second.state = PlaybackState::Starting;
    // Without this reset, a restarted event with a set length would end early by the time it had
    // already played. Parameters are kept across restarts.
    it->second.elapsed = 0.0f;
    it->second.position = CurrentPosition(it->second);
    Record(AudioOp::Start, id, it->second.path, {}, 0.0f, CurrentPosition(it->second));
}

void AudioSystem::StopInstance(uint64_t id, StopMode mode) {
    auto it = instances_.find(id);
    if (it == instances_.end()) return;
    // Recorded before the stop, because FreeIfDone may erase the instance that owns this path.
    Record(mode == StopMode::Immediate ? AudioOp::StopImmediate : AudioOp::StopFadeout, id, it->second.path);
    Instance& in = it->second;
    if (mode == StopMode::Immediate) {
        in.state = PlaybackState::Stopped;
        // The reference and iterator may dangle after this call, so nothing may touch them below.
        FreeIfDone(id);
    } else if (Active(in.state)) {
        in.state = PlaybackState::Stopping;
        in.fadeLeft = fadeOutSeconds;
    }
}

void AudioSystem::ReleaseInstance(uint64_t id) {
    auto it = instances_.find(id);
    if (it == instances_.end()) return;
    Record(AudioOp::Release, id, it->second.path);
    it->second.released = true;
    // An instance that was never started is still Stopped and goes at once; a playing one stays
    // until Advance or a stop call ends it.
    FreeIfDone(id);
}

PlaybackState AudioSystem::StateOf(uint64_t id) const {
    auto it = instances_.find(id);
    return it == instances_.end() ? PlaybackState::Stopped : it->second.state;
}

void AudioSystem::SetInstanceParameter(uint64_t id, const std::string& name, float value) {
    auto it = instances_.find(id);
    if (it == instances_.end()) return;
    it->second.parameters[name] = value;
    Record(AudioOp::SetParameter, id, it->second.path, name, value);
}

// A null object detaches the instance, which then stays at its last stored position.
void AudioSystem::AttachInstance(uint64_t id, Engine::GameObject* object) {
    auto it = instances_.find(id);
    if (it == instances_.end()) return;
    it->second.attached = object;
    if (object) it->second.position = object->transform()->position();
    Record(AudioOp::Attach, id, it->second.path, object ? object->name() : std::string(), 0.0f, it->second.position);
}

void AudioSystem::PlaceInstance(uint64_t id, const glm::vec3& position) {
    auto it = instances_.find(id);
    if (it == instances_.end()) return;
    // Cleared so that the next Advance does not overwrite the given position with the object's.
    it->second.attached = nullptr;
    it->second.position = position;
    Record(AudioOp::Place, id, it->second.path, {}, 0.0f, position);
}

// Needs both conditions: an unreleased instance stays after stopping so that its handle can start
// it again. The map and the order list must lose the id together.
void AudioSystem::FreeIfDone(uint64_t id) {
    auto it = instances_.find(id);
    if (it == instances_.end() || !it->second.released || it->second.state != PlaybackState::Stopped) return;
    instances_.erase(it);
    order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
}

glm::vec3 AudioSystem::CurrentPosition(const Instance& in) const {
    // Reads the object live, so the answer is current even between two Advance calls. Without an
    // object it falls back to the stored position.
    if (Engine::GameObject* go = in.attached.Get()) return go->transform()->position();
    return in.position;
}

void AudioSystem::Advance(float seconds) {
    auto ids = order_;
    for (uint64_t id : ids) {
        auto it = instances_.find(id);
        if (it == instances_.end()) continue;
        Instance& in = it->second;
        // Copying the position each step leaves the last known place behind if the object goes
        // away.
        if (Engine::GameObject* go = in.attached.Get()) in.position = go->transform()->position();
        switch (in.state) {
            case PlaybackState::Starting:
                // The first step only switches to Playing and counts no time. With a length of 0.5
                // and steps of 0.25, the event starts playing on step one, reaches 0.25 on step
                // two and stops on step three.
                in.state = PlaybackState::Playing;
                break;
            case PlaybackState::Playing:
            case PlaybackState::Sustaining: {
                in.elapsed += seconds;
                auto len = lengths_.find(in.path);
                // A set length ends any instance of the path, one-shot or not. Without one, only
                // one-shots time out.
                if (len != lengths_.end() ? in.elapsed >= len->second : in.oneShot && in.elapsed >= oneShotSeconds) {
                    in.state = PlaybackState::Stopped;
                }
                break;
            }
            case PlaybackState::Stopping:
                in.fadeLeft -= seconds;
                if (in.fadeLeft <= 0.0f) in.state = PlaybackState::Stopped;
                break;
            case PlaybackState::Stopped:
                break;
        }
        FreeIfDone(id);
    }
}

// Counts the log and not live instances, so ClearRecords sets the result back to zero.
int32_t AudioSystem::Count(AudioOp op, const std::string& path) const {
    return static_cast<int32_t>(
        std::count_if(records_.begin(), records_.end(), [&](const AudioRecord& r) { return r.op == op && r.path == path; }));
}

int32_t AudioSystem::PlayCount(const std::string& path) const {
    return Count(AudioOp::Start, path) + Count(AudioOp::OneShot, path);
}

bool AudioSystem::IsPlaying(const std::string& path) const {
    for (const auto& [id, in] : instances_) {
        // An instance that is fading out no longer counts as playing.
        if (in.path == path && Active(in.state)) return true;
    }
    return false;
}

bool AudioSystem::IsAudible(const std::string& path) const { return IsPlaying(path) && BusAudible(path); }

// An empty result tells a parameter that was never set apart from one set to 0.
std::optional<float> AudioSystem::ParameterOf(const EventInstance& instance, const std::string& name) const {
    auto it = instances_.find(instance.Id());
    if (it == instances_.end()) return std::nullopt;
    auto p = it->second.parameters.find(name);
    if (p == it->second.parameters.end()) return std::nullopt;
    return p->second;
}

std::optional<std::string> AudioSystem::PathOf(const EventInstance& instance) const {
    auto it = instances_.find(instance.Id());
    if (it == instances_.end()) return std::nullopt;
    return it->second.path;
}

std::optional<glm::vec3> AudioSystem::PositionOf(const EventInstance& instance) const {
    auto it = instances_.find(instance.Id());
    if (it == instances_.end()) return std::nullopt;
    return CurrentPosition(it->second);
}

}  // namespace Audio
