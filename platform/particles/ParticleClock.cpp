#include "platform/particles/ParticleClock.h"

#include "platform/engine/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/SwfClipController.h"
#include "platform/particles/TrailRenderer.h"

namespace Particles {

ParticleClock& ParticleClock::Of(Engine::World& world) {
    auto& c = world.Get<ParticleClock>();
    if (!c.hooked_) {
        c.hooked_ = true;
        Engine::World* w = &world;
        // The world outlives its per-world objects, so the handler never sees a destroyed clock.
        world.presented.Add([&c, w](float) { c.Advance(*w); }).Detach();
    }
    return c;
}

void ParticleClock::Add(ParticleSystem* ps) { systems_.emplace_back(ps); }
void ParticleClock::Add(TrailRenderer* trail) { trails_.emplace_back(trail); }
void ParticleClock::Add(SwfClipController* clip) { clips_.emplace_back(clip); }

namespace {
// Runs f on every live entry present when the walk starts (entries added meanwhile wait for the
// next frame); f says whether the entry stays listed. Entries found gone or let go are dropped
// after the walk, so each handle is read once.
template <class T, class F>
void Each(std::vector<Engine::Ref<T>>& list, F&& f) {
    const size_t n = list.size();
    bool drop = false;
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        T* t = list[i].Get();
        if (!t || !f(*t)) {
            list[i] = Engine::Ref<T>();
            drop = true;
        }
    }
    if (drop) std::erase_if(list, [](const Engine::Ref<T>& r) { return !r; });
}
}  // namespace

void ParticleClock::Advance(Engine::World& world) {
    const auto& time = world.TimeData();
    const float scaled = static_cast<float>(time.deltaTime);
    const float unscaled = static_cast<float>(time.unscaledDeltaTime);
    // Pooled effects lie switched off most of the match: a system leaves the list once it is not
    // playing and a trail once it is off; playing again or enabling puts them back. Each one's
    // timeline is its own, so the order they come back in changes nothing.
    Each(systems_, [&](ParticleSystem& ps) {
        if (!ps.isPlaying()) {
            ps.listed_ = false;
            return false;
        }
        if (ps.isActiveAndEnabled()) ps.Advance(ps.main.useUnscaledTime ? unscaled : scaled);
        return true;
    });
    Each(trails_, [&](TrailRenderer& t) {
        if (!t.isActiveAndEnabled()) {
            t.listed_ = false;
            return false;
        }
        t.Advance(scaled);
        return true;
    });
    // Clips raise their stop events from here, so they keep their order and their places.
    Each(clips_, [&](SwfClipController& c) {
        if (c.isActiveAndEnabled()) c.Advance(c.useUnscaledDt ? unscaled : scaled);
        return true;
    });
}

}  // namespace Particles
