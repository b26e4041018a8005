/*
 * Checks how long a CombatParticle lives and how Play uses that time. Make builds a particle from
 * plain numbers; the table test reads LifeTime() from it, while the other tests step the world and
 * watch the lifetime routine.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/particles/CombatParticle.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/SwfClipController.h"
#include "support/TestWorld.h"

using namespace CombatConstructionSystem;

namespace {

struct Rig {
    Engine::GameObject* go = nullptr;
    CombatParticle* particle = nullptr;
};

// Without a system, loop and duration are ignored; with clipFrames at 0 no clip is added and
// clipRate is ignored. That lets the table leave unused columns at zero.
Rig Make(Testing::TestWorld& tw, bool withSystem, bool loop, float duration, float lifeTime, int clipFrames,
         float clipRate) {
    Rig r;
    r.go = tw.world().CreateGameObject("Particle");
    r.particle = r.go->AddComponent<CombatParticle>();
    r.particle->lifeTime = lifeTime;
    if (withSystem) {
        auto* ps = r.go->AddComponent<Particles::ParticleSystem>();
        ps->main.loop = loop;
        ps->main.duration = duration;
        r.particle->particleSystem = ps;
    }
    if (clipFrames > 0) {
        auto* clip = r.go->AddComponent<Particles::SwfClipController>();
        clip->clip = std::make_shared<Particles::SwfClip>();
        clip->clip->frameCount = clipFrames;
        clip->clip->frameRate = clipRate;
        r.particle->swfClips.push_back(clip);
    }
    return r;
}

}  // namespace

// The table describes one rule: take the longest of the non-looping system and the clips, then cap
// it with lifeTime. In the first row 30 frames at 20 per second last 1.5 s, which beats the 0.8 s
// system and stays under the 2 s cap. Where neither gives a length, lifeTime itself is the result.
TEST(CombatParticleTest, LifetimeRule) {
    Testing::TestWorld tw;
    struct Case {
        const char* name;
        bool system, loop;
        float duration, lifeTime;
        int frames;
        float rate;
        float expected;
    } cases[] = {
        {"non-looping system, longer clip", true, false, 0.8f, 2.0f, 30, 20.0f, 1.5f},
        {"non-looping system shorter than lifeTime", true, false, 0.8f, 2.0f, 0, 0, 0.8f},
        {"lifeTime shorter than the system", true, false, 3.0f, 2.0f, 0, 0, 2.0f},
        {"looping system", true, true, 0.8f, 2.0f, 0, 0, 2.0f},
        {"no system", false, false, 0, 1.0f, 0, 0, 1.0f},
        {"looping, lifeTime 0", true, true, 1.0f, 0.0f, 0, 0, 0.0f},
        {"clip without a rate is skipped", false, false, 0, 0.5f, 30, 0.0f, 0.5f},
    };
    for (const auto& c : cases) {
        Rig r = Make(tw, c.system, c.loop, c.duration, c.lifeTime, c.frames, c.rate);
        EXPECT_FLOAT_EQ(r.particle->LifeTime(), c.expected) << c.name;
        r.particle->lifeTime = 100.0f;  // cached until the particle wakes again
        EXPECT_FLOAT_EQ(r.particle->LifeTime(), c.expected) << c.name;
    }
}

TEST(CombatParticleTest, PlayStartsTheLifetimeAndPlayingAgainRestartsIt) {
    Testing::TestWorld tw;
    Rig r = Make(tw, true, false, 0.5f, 0.5f, 0, 0);
    r.particle->explosionEventPath = "event:/Combat/Explosion";
    tw.Step();
    r.particle->Activate(nullptr, false, nullptr, nullptr, false);
    r.particle->Play();
    EXPECT_TRUE(r.particle->HasLifetimeRoutine());
    EXPECT_EQ(Audio::AudioSystem::Current().PlayCount("event:/Combat/Explosion"), 1);
    tw.Step(20);  // 0.33 s
    r.particle->Play();
    tw.Step(20);  // 0.33 s after the second play: still running
    // About 0.67 s have passed since the first Play, more than the 0.5 s lifetime, so a routine
    // left over from it would already have ended the particle.
    EXPECT_TRUE(r.particle->HasLifetimeRoutine());
    // That makes 35 steps since the second Play, about 0.58 s, so the restarted lifetime has run
    // out too.
    tw.Step(15);
    EXPECT_FALSE(r.particle->HasLifetimeRoutine());
    EXPECT_FALSE(r.particle->IsActivated());
}

// A lifetime of 0 means no end at all, not an immediate one: Play starts no routine that could
// deactivate the particle.
TEST(CombatParticleTest, ALoopingParticleWithoutLifetimeStays) {
    Testing::TestWorld tw;
    Rig r = Make(tw, true, true, 1.0f, 0.0f, 0, 0);
    tw.Step();
    r.particle->Play();
    EXPECT_FALSE(r.particle->HasLifetimeRoutine());
}
