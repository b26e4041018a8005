/*
 * Works out a particle system's state from a time reading instead of storing particles: the
 * emission window, cycle time and live count are computed from elapsed_ on demand. The public
 * calls go through ForTree to the system itself or its whole subtree, and set the state and the
 * marks stopAt_ and clearedAt_. Playing enters the system on the particle clock, whose Advance
 * calls move elapsed_ on until the emission is over and no particle is left alive.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleClock.h"

namespace Particles {

namespace {
// Absorbs rounding and makes a bound exclusive: nothing is born at the very end of the emission,
// and a particle is gone once its full lifetime has passed.
constexpr double kEps = 1e-9;
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, bool includeInactive, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(includeInactive)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, false, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForTree(withChildren, true, [behavior](ParticleSystem& ps) { ps.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, true, [](ParticleSystem& ps) { ps.ClearSelf(); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, true, [](ParticleSystem& ps) {
        if (ps.state_ == State::Playing) ps.state_ = State::Paused;
    });
}

// Resumes a paused run where it was, leaves an emitting one alone, and otherwise starts from zero,
// even if an earlier run's particles are still alive.
void ParticleSystem::PlaySelf() {
    if (!gameObject()->activeInHierarchy()) return;
    // The clock drops a paused or stopped system on its next walk, not at once, so listed_ keeps a
    // quick replay from being entered twice.
    if (!listed_) {
        listed_ = true;
        ParticleClock::Of(*world()).Add(this);
    }
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    if (isEmitting()) return;
    // A new run; particles left over from a stopped run are not tracked.
    state_ = State::Playing;
    elapsed_ = 0.0;
    stopAt_ = -1.0;
    clearedAt_ = 0.0;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    if (state_ == State::Stopped) return;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        state_ = State::Stopped;
        return;
    }
    // A repeated Stop keeps the first mark; a later one would count births that never took place.
    if (stopAt_ < 0.0 || stopAt_ > elapsed_) stopAt_ = elapsed_;
    FinishIfDone();
}

void ParticleSystem::ClearSelf() {
    clearedAt_ = elapsed_ + kEps;
    FinishIfDone();
}

double ParticleSystem::EmissionEnd() const {
    double end = main.loop ? std::numeric_limits<double>::infinity() : double(main.startDelay) + main.duration;
    if (stopAt_ >= 0.0) end = std::min(end, stopAt_);
    return end;
}

float ParticleSystem::time() const {
    if (state_ == State::Stopped) return 0.0f;
    // The time freezes where the emission ended. Looping with delay 1 and duration 5, an elapsed
    // time of 8 gives 7, then 2 within the cycle.
    const double t = std::min(elapsed_, EmissionEnd()) - main.startDelay;
    if (t <= 0.0 || main.duration <= 0.0f) return 0.0f;
    if (!main.loop) return static_cast<float>(std::min<double>(t, main.duration));
    return static_cast<float>(std::fmod(t, double(main.duration)));
}

int32_t ParticleSystem::particleCount() const {
    if (state_ == State::Stopped || !emission.enabled) return 0;
    const double delay = main.startDelay;
    // Born in [from, to], still alive when born after now - lifetime.
    const double to = std::min(elapsed_, EmissionEnd() - kEps);
    const double lo = std::max({delay, clearedAt_, elapsed_ - double(main.startLifetime) + kEps});
    if (to < lo) return 0;
    int64_t count = 0;
    const double rate = emission.rateOverTime;
    if (rate > 0.0) {
        // Particle i is born at delay + i / rate. With rate 10, no delay, lifetime 5 and a looping
        // system at 7 seconds, lo is just over 2, so first is 21, last is 70 and 50 are alive.
        const int64_t first = static_cast<int64_t>(std::ceil((lo - delay) * rate - kEps));
        const int64_t last = static_cast<int64_t>(std::floor((to - delay) * rate + kEps));
        count += std::max<int64_t>(0, last - first + 1);
    }
    if (!emission.bursts.empty() && main.duration > 0.0f) {
        const double d = main.duration;
        // Starts one cycle early to allow for rounding; the check of each burst's time against lo
        // and to drops any extra.
        const int64_t k0 = main.loop ? std::max<int64_t>(0, static_cast<int64_t>(std::floor((lo - delay) / d)) - 1) : 0;
        const int64_t k1 = main.loop ? static_cast<int64_t>(std::floor((to - delay) / d)) : 0;
        for (int64_t k = k0; k <= k1; ++k) {
            for (const auto& b : emission.bursts) {
                if (b.time < 0.0f || b.time >= main.duration) continue;
                const double at = delay + double(k) * d + b.time;
                if (at >= lo && at <= to) count += b.count;
            }
        }
    }
    return static_cast<int32_t>(std::min<int64_t>(count, std::max(0, main.maxParticles)));
}

void ParticleSystem::FinishIfDone() {
    if (state_ == State::Stopped) return;
    if (elapsed_ + kEps >= EmissionEnd() && particleCount() == 0) state_ = State::Stopped;
}

void ParticleSystem::Advance(float seconds) {
    if (state_ != State::Playing) return;
    // Delay, duration and lifetime are thus all in scaled time: at speed 2 a duration of 5 passes
    // in 2.5 seconds.
    elapsed_ += double(seconds) * main.simulationSpeed;
    FinishIfDone();
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() { StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear); }

}  // namespace Particles
