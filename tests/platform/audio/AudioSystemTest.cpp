/*
 * Drives the audio system through a test world, where a step moves time on and starts, fades and
 * ends sounds. AudioSystem::Current() follows the world in scope, so each test makes a world
 * before it asks for the system. Instances are reached through handles, which change the sound,
 * while the system answers questions by path or by handle and keeps a log of operations. A handle
 * is checked for validity apart from its playback state, because a freed instance also reads as
 * Stopped.
 */
#include <gtest/gtest.h>

#include <new>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

using Audio::AudioOp;
using Audio::AudioSystem;
using Audio::PlaybackState;
using Audio::StopMode;

TEST(AudioSystem, InstanceLifecycleStartFadeReleaseFree) {
    Testing::TestWorld tw;
    auto& audio = AudioSystem::Current();
    // Kept short so that the four steps after the stop outlast the fade.
    audio.fadeOutSeconds = 0.05f;
    auto music = audio.CreateInstance("event:/Music/lobby");
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Stopped);
    music.Start();
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Starting);
    tw.Step();
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Playing);
    tw.Step(100);  // no length: it keeps playing
    EXPECT_TRUE(audio.IsPlaying("event:/Music/lobby"));

    music.Stop(StopMode::AllowFadeout);
    // Release during a fade does not cut the sound off. It lets the instance be freed when the
    // fade ends, with no further call on the handle.
    music.Release();
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Stopping);
    EXPECT_TRUE(music.IsValid());  // freed only once stopped
    tw.Step(4);
    EXPECT_FALSE(music.IsValid());
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Stopped);
    EXPECT_EQ(audio.LiveInstanceCount(), 0u);
    // Calls on a freed handle do nothing.
    music.Start();
    // Counts the first Start only. A count of 2 would mean the call on the freed handle had still
    // reached the system.
    EXPECT_EQ(audio.PlayCount("event:/Music/lobby"), 1);
}

// Release frees at once when there is no playback to wait for; otherwise the instance lives until
// it stops. An immediate stop completes that inside the call, so no step is needed here.
TEST(AudioSystem, ReleasedNeverStartedInstanceIsFreedAtOnceAndImmediateStopFreesPlaying) {
    Testing::TestWorld tw;
    auto& audio = AudioSystem::Current();
    auto idle = audio.CreateInstance("event:/UI/a");
    idle.Release();
    EXPECT_FALSE(idle.IsValid());
    auto playing = audio.CreateInstance("event:/UI/b");
    playing.Start();
    playing.Release();
    EXPECT_TRUE(playing.IsValid());
    playing.Stop(StopMode::Immediate);
    EXPECT_FALSE(playing.IsValid());
}

TEST(AudioSystem, EventWithLengthEndsOnItsOwnAndOneShotsAreRecordedWithPosition) {
    Testing::TestWorld tw(0.1);
    auto& audio = AudioSystem::Current();
    // With steps of 0.1 s, the five steps below cover 0.5 s, well past this length of 0.25 s.
    audio.SetEventLength("event:/UI/click", 0.25f);
    audio.PlayOneShot("event:/UI/click", {1, 2, 3});
    // An assertion that ends the test, since the next lines index the log. One entry also shows
    // that a one-shot is logged as a single operation.
    ASSERT_EQ(audio.records().size(), 1u);
    EXPECT_EQ(audio.records()[0].op, AudioOp::OneShot);
    EXPECT_EQ(audio.records()[0].position, glm::vec3(1, 2, 3));
    EXPECT_TRUE(audio.IsPlaying("event:/UI/click"));
    tw.Step(5);
    EXPECT_FALSE(audio.IsPlaying("event:/UI/click"));
    // The caller gets no handle from a one-shot, so the system itself has to free it at the end.
    EXPECT_EQ(audio.LiveInstanceCount(), 0u);
}

TEST(AudioSystem, MuteBusesByPathAndStopAll) {
    Testing::TestWorld tw;
    auto& audio = AudioSystem::Current();
    // Set before the instance exists, so the mute has to hold for sounds made later. Below, the
    // sounds mute is set while a one-shot is already playing and has to reach that too.
    audio.SetMusicMuted(true);
    auto music = audio.CreateInstance("event:/Music/battle");
    music.Start();
    audio.PlayOneShot("event:/UI/button_click");
    // No step has run, so an instance that is still Starting already counts as playing. Muting
    // changes only whether it is heard.
    EXPECT_TRUE(audio.IsPlaying("event:/Music/battle"));
    EXPECT_FALSE(audio.IsAudible("event:/Music/battle"));
    EXPECT_TRUE(audio.IsAudible("event:/UI/button_click"));
    // The mute call and the creation take the first two log entries. Adding a logged call above
    // this line shifts both indices.
    EXPECT_FALSE(audio.records()[2].audible);  // the music start, while muted
    EXPECT_TRUE(audio.records()[3].audible);
    audio.SetSoundsMuted(true);
    EXPECT_FALSE(audio.IsAudible("event:/UI/button_click"));

    audio.StopAll();
    EXPECT_FALSE(audio.IsPlaying("event:/Music/battle"));
    EXPECT_FALSE(audio.IsPlaying("event:/UI/button_click"));
    EXPECT_TRUE(music.IsValid());  // not released: still there, stopped
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Stopped);
}

TEST(AudioSystem, ParametersAndAttachmentFollowTheObject) {
    Testing::TestWorld tw;
    auto& audio = AudioSystem::Current();
    auto* go = Engine::GameObject::Create("Cat");
    auto step = audio.CreateInstance("event:/Player/step");
    step.SetParameterByName("Characters", 3.0f);
    step.AttachTo(go);
    // Moved after attaching and read back without a step, so the position must come from the
    // object's current place and not from a copy taken by AttachTo.
    go->transform()->SetPosition({5, 0, 7});
    EXPECT_EQ(audio.ParameterOf(step, "Characters"), 3.0f);
    // ParameterOf can tell a name that was never set; GetParameterByName reads 0 for one.
    EXPECT_FALSE(audio.ParameterOf(step, "Other"));
    EXPECT_EQ(audio.PositionOf(step), glm::vec3(5, 0, 7));
    step.Start();
    EXPECT_EQ(audio.records().back().position, glm::vec3(5, 0, 7));
    tw.world().DestroyImmediate(go);
    tw.Step();
    EXPECT_EQ(audio.PositionOf(step), glm::vec3(5, 0, 7));  // stays where the object was last
}

TEST(AudioSystem, HandleOfAnotherWorldDoesNothing) {
    Testing::TestWorld a;
    auto inA = AudioSystem::Current().CreateInstance("event:/UI/a");
    {
        Engine::World b;
        Engine::World::Scope scope(b);
        // The handle belongs to the outer world while the inner one is current, so the call must
        // change neither. The inner log stays empty, and the outer play count is still 0 once the
        // scope has ended.
        inA.Start();
        EXPECT_FALSE(inA.IsValid());
        EXPECT_EQ(AudioSystem::Current().records().size(), 0u);
    }
    EXPECT_TRUE(inA.IsValid());
    EXPECT_EQ(AudioSystem::Current().PlayCount("event:/UI/a"), 0);
}

TEST(AudioSystem, StopStatesByModeAndMomentWithFade) {
    // Steps of a tenth of a second against a 0.25 s fade-out.
    struct Case {
        const char* what;
        bool startFirst;
        // Zero leaves a started instance in Starting, and one step brings it to Playing.
        int stepsBeforeStop;
        StopMode mode;
        // The state directly after Stop, before time moves. The next two fields are read after 0.2
        // s and 0.3 s, on either side of the 0.25 s fade.
        PlaybackState right;
        PlaybackState afterTwo;
        PlaybackState afterThree;
    };
    const Case cases[] = {
        {"fade from playing", true, 1, StopMode::AllowFadeout, PlaybackState::Stopping, PlaybackState::Stopping,
         PlaybackState::Stopped},
        {"fade while starting", true, 0, StopMode::AllowFadeout, PlaybackState::Stopping, PlaybackState::Stopping,
         PlaybackState::Stopped},
        {"immediate from playing", true, 1, StopMode::Immediate, PlaybackState::Stopped, PlaybackState::Stopped,
         PlaybackState::Stopped},
        {"fade of a never started instance", false, 1, StopMode::AllowFadeout, PlaybackState::Stopped,
         PlaybackState::Stopped, PlaybackState::Stopped},
    };
    for (const auto& c : cases) {
        Testing::TestWorld tw(0.1);
        auto& audio = AudioSystem::Current();
        audio.fadeOutSeconds = 0.25f;
        auto loop = audio.CreateInstance("event:/Weapons/flame_loop");
        if (c.startFirst) loop.Start();
        tw.Step(c.stepsBeforeStop);
        loop.Stop(c.mode);
        EXPECT_EQ(loop.GetPlaybackState(), c.right) << c.what;
        tw.Step(2);
        EXPECT_EQ(loop.GetPlaybackState(), c.afterTwo) << c.what;
        tw.Step();
        EXPECT_EQ(loop.GetPlaybackState(), c.afterThree) << c.what;
        EXPECT_TRUE(loop.IsValid()) << c.what;  // not released: kept, stopped
    }
}

TEST(AudioSystem, PlacedInstanceStopsFollowingAndReadsBack) {
    Testing::TestWorld tw;
    auto& audio = AudioSystem::Current();
    auto* go = Engine::GameObject::Create("Turret");
    auto shot = audio.CreateInstance("event:/Weapons/shot");
    shot.SetParameterByName("Characters", 2.0f);
    shot.AttachTo(go);
    // Placing the instance by hand ends the attachment. The object then moves and a step runs, so
    // a link still in force would give 9, 9, 9.
    shot.Set3DAttributes({1, 0, 2});
    go->transform()->SetPosition({9, 9, 9});
    tw.Step();
    EXPECT_EQ(audio.PositionOf(shot), glm::vec3(1, 0, 2));
    EXPECT_EQ(shot.GetParameterByName("Characters"), 2.0f);
    EXPECT_EQ(shot.GetParameterByName("Other"), 0.0f);
    EXPECT_EQ(shot.GetPath(), "event:/Weapons/shot");
    shot.Release();
    EXPECT_EQ(shot.GetPath(), "");
}

TEST(AudioSystem, InstanceOfAGoneWorldStaysInvalidInAWorldMadeAtItsAddress) {
    // The same storage for both worlds, so a handle that only compares world addresses would match.
    alignas(Engine::World) unsigned char storage[sizeof(Engine::World)];
    auto* first = new (storage) Engine::World();
    // Declared outside the scopes so that the handle outlives its world.
    Audio::EventInstance old;
    {
        Engine::World::Scope s(*first);
        old = AudioSystem::Current().CreateInstance("event:/Music/lobby");
        ASSERT_TRUE(old.IsValid());
    }
    // Placement new leaves destruction to the caller. The scope has to close first, so that the
    // world is no longer current when it is destroyed.
    first->~World();
    auto* second = new (storage) Engine::World();
    {
        Engine::World::Scope s(*second);
        auto fresh = AudioSystem::Current().CreateInstance("event:/Music/lobby");
        // Equal ids are what make this test count: with the same id and the same address, the
        // handle must be told apart by something else.
        ASSERT_EQ(fresh.Id(), old.Id());
        EXPECT_TRUE(fresh.IsValid());
        EXPECT_FALSE(old.IsValid());
        old.Start();
        EXPECT_EQ(fresh.GetPlaybackState(), PlaybackState::Stopped);
    }
    second->~World();
}
