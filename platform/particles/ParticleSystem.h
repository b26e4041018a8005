#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/particles/MinMaxGradient.h"

namespace Particles {

enum class ParticleSystemStopBehavior : int32_t { StopEmittingAndClear = 0, StopEmitting = 1 };

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int32_t count = 1;
};

// A particle emitter's timeline without simulating single particles: particles are born at the
// emission rate (and in bursts) from the end of the start delay until the emission ends, and each
// lives for the start lifetime. A looping system emits until stopped; a non-looping one for its
// duration. The system keeps playing until its last particle has died.
class ParticleSystem : public Engine::Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
        int32_t maxParticles = 1000;
        MinMaxGradient startColor;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        std::vector<ParticleBurst> bursts;
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        MinMaxGradient color;
    };

    MainModule main;
    EmissionModule emission;
    ColorOverLifetimeModule colorOverLifetime;

    // withChildren: also every particle system below this object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Pause(bool withChildren = true);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ == State::Playing && elapsed_ < EmissionEnd(); }
    // Seconds into the current cycle (0 during the start delay).
    float time() const;
    int32_t particleCount() const;
    // Seconds since Play, the start delay included.
    double elapsed() const { return elapsed_; }

    // Moves the timeline on by the world's frame time (called by the particle clock).
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void ClearSelf();
    double EmissionEnd() const;
    void FinishIfDone();
    template <class F>
    void ForTree(bool withChildren, bool includeInactive, F&& f);

    State state_ = State::Stopped;
    double elapsed_ = 0.0;
    double stopAt_ = -1.0;     // when Stop ended the emission (-1: not stopped)
    double clearedAt_ = 0.0;   // particles born before this were cleared
    bool listed_ = false;  // on the clock's list; the clock drops a system that is not playing
    friend class ParticleClock;
};

}  // namespace Particles
