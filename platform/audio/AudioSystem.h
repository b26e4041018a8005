#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/EventInstance.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class World;
}  // namespace Engine

namespace Audio {

enum class AudioOp : int32_t {
    Create = 0,
    Start = 1,
    StopFadeout = 2,
    StopImmediate = 3,
    Release = 4,
    SetParameter = 5,
    Attach = 6,
    OneShot = 7,
    StopAll = 8,
    MuteMusic = 9,
    UnmuteMusic = 10,
    MuteSounds = 11,
    UnmuteSounds = 12,
    Place = 13,
};

// One thing the game asked of the audio system.
struct AudioRecord {
    AudioOp op = AudioOp::Create;
    uint64_t instance = 0;
    std::string path;
    std::string name;  // parameter name, or the attached object's name
    float value = 0.0f;
    glm::vec3 position{0.0f};
    bool audible = false;  // for starts and one-shots: the event's bus was not muted
    int64_t frame = 0;
};

// The event-based audio system of one world, headless: it keeps every instance's state, advances
// it in the world's presentation step, and records what the game asked so tests can read it.
// Events under the music prefix play on the music bus, all others on the sounds bus.
class AudioSystem {
public:
    // The current world's system, hooked into its frame on first use.
    static AudioSystem& Current();
    static AudioSystem& Of(Engine::World& world);

    EventInstance CreateInstance(const std::string& path);
    void PlayOneShot(const std::string& path, glm::vec3 position = glm::vec3(0.0f));
    void SetMusicMuted(bool muted);
    void SetSoundsMuted(bool muted);
    bool MusicMuted() const { return musicMuted_; }
    bool SoundsMuted() const { return soundsMuted_; }
    void StopAll(StopMode mode = StopMode::Immediate);

    // Stand-in settings.
    std::string musicPrefix = "event:/Music/";
    float fadeOutSeconds = 0.1f;
    // How long a started event plays before it ends on its own. Instances of events without a
    // length loop until stopped; one-shots of them end after oneShotSeconds.
    float oneShotSeconds = 1.0f;
    void SetEventLength(const std::string& path, float seconds) { lengths_[path] = seconds; }

    // What was asked, in order.
    const std::vector<AudioRecord>& records() const { return records_; }
    void ClearRecords() { records_.clear(); }
    int32_t Count(AudioOp op, const std::string& path) const;
    // Starts of instances plus one-shots of the path.
    int32_t PlayCount(const std::string& path) const;
    // A live instance of the path is starting, playing or sustaining.
    bool IsPlaying(const std::string& path) const;
    // Playing and on a bus that is not muted.
    bool IsAudible(const std::string& path) const;
    size_t LiveInstanceCount() const { return instances_.size(); }
    bool Exists(uint64_t id) const { return instances_.count(id) > 0; }
    std::optional<float> ParameterOf(const EventInstance& instance, const std::string& name) const;
    std::optional<std::string> PathOf(const EventInstance& instance) const;
    // The instance's position: its attached object's, or where it was played.
    std::optional<glm::vec3> PositionOf(const EventInstance& instance) const;

    // Moves every instance on by the given real seconds (called in the presentation step).
    void Advance(float seconds);

    // Used by EventInstance.
    void StartInstance(uint64_t id);
    void StopInstance(uint64_t id, StopMode mode);
    void ReleaseInstance(uint64_t id);
    PlaybackState StateOf(uint64_t id) const;
    void SetInstanceParameter(uint64_t id, const std::string& name, float value);
    void AttachInstance(uint64_t id, Engine::GameObject* object);
    void PlaceInstance(uint64_t id, const glm::vec3& position);

private:
    struct Instance {
        std::string path;
        PlaybackState state = PlaybackState::Stopped;
        bool released = false;
        bool oneShot = false;
        float elapsed = 0.0f;
        float fadeLeft = 0.0f;
        std::unordered_map<std::string, float> parameters;
        Engine::Ref<Engine::GameObject> attached;
        glm::vec3 position{0.0f};
    };
    bool IsMusic(const std::string& path) const;
    bool BusAudible(const std::string& path) const { return IsMusic(path) ? !musicMuted_ : !soundsMuted_; }
    static bool Active(PlaybackState s) {
        return s == PlaybackState::Starting || s == PlaybackState::Playing || s == PlaybackState::Sustaining;
    }
    void Record(AudioOp op, uint64_t id, const std::string& path, std::string name = {}, float value = 0.0f,
                glm::vec3 position = glm::vec3(0.0f));
    void FreeIfDone(uint64_t id);
    glm::vec3 CurrentPosition(const Instance& in) const;

    Engine::World* world_ = nullptr;
    bool hooked_ = false;
    bool musicMuted_ = false;
    bool soundsMuted_ = false;
    uint64_t nextId_ = 0;
    std::unordered_map<uint64_t, Instance> instances_;
    std::vector<uint64_t> order_;  // creation order, so advancing is deterministic
    std::unordered_map<std::string, float> lengths_;
    std::vector<AudioRecord> records_;
};

}  // namespace Audio
