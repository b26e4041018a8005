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
// Runs f on every live, active and enabled entry (entries added meanwhile wait for the next frame).
// The entries found gone on the way are dropped after the walk, so each handle is read once.
template <class T, class F>
void Each(std::vector<Engine::Ref<T>>& list, F&& f) {
    const size_t n = list.size();
    bool gone = false;
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        T* t = list[i].Get();
        if (!t) {
            gone = true;
        } else if (t->isActiveAndEnabled()) {
            f(*t);
        }
    }
    if (gone) std::erase_if(list, [](const Engine::Ref<T>& r) { return !r; });
}
}  // namespace

void ParticleClock::Advance(Engine::World& world) {
    const auto& time = world.TimeData();
    const float scaled = static_cast<float>(time.deltaTime);
    const float unscaled = static_cast<float>(time.unscaledDeltaTime);
    Each(systems_, [&](ParticleSystem& ps) { ps.Advance(ps.main.useUnscaledTime ? unscaled : scaled); });
    Each(trails_, [&](TrailRenderer& t) { t.Advance(scaled); });
    Each(clips_, [&](SwfClipController& c) { c.Advance(c.useUnscaledDt ? unscaled : scaled); });
}

}  // namespace Particles
