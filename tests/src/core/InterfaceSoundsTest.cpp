/*
 * Drives the lobby, match and music sound components and checks what they ask of the audio system.
 * Events raised through the shared SoundTriggers, or direct calls, reach a component, and the
 * audio system keeps a record of each operation, which the tests count by path. Components whose
 * fields must be set first are built on an inactive object and started by activating it.
 * Destroying a component has to stop its sounds and remove its handlers, since the triggers
 * outlive it. The last tests read per-character values from a JSON asset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/settings/Settings.h"
#include "core/sounds/AudioParameters.h"
#include "core/sounds/GameInterfaceMusicController.h"
#include "core/sounds/ISoundEntity.h"
#include "core/sounds/InGameInterfaceSoundsController.h"
#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "core/sounds/PlaySound.h"
#include "core/sounds/SoundTriggers.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using Audio::AudioOp;
using Audio::AudioSystem;
using Core::SoundTriggers;
using Core::UltimatePointsReason;
using Engine::GameObject;
using Quillory::Sound::ButtonSoundType;
using Quillory::Sound::InLobbyInterfaceSoundsController;

namespace {

// A data folder of its own for assets a test writes.
// A data root of the test's own; assets are written by path without extension.
class DataDir {
public:
    // The folder has to exist before the data root can point at it; dir_ is built in the
    // initialiser list, ahead of this body.
    DataDir() : dir_("quil-sounds") { Engine::Resources::Current().SetDataRoot(dir_.path()); }
    void Write(const std::string& rel, const std::string& text) { dir_.Write(rel + ".json", text); }

private:
    Testing::TempDir dir_;
};

// Builds a component that has not started yet. The object is switched off before the component is
// added, so the caller can fill in paths and flags, and SetActive(true) then starts it with these
// in place. The object is handed back through go for activating and destroying it.
template <class T>
T* AddInactive(const std::string& name, GameObject*& go) {
    go = GameObject::Create(name);
    go->SetActive(false);
    return go->AddComponent<T>();
}

// A player whose only varying answer is whether it is the local one. The events member is public,
// so a test can raise them directly and ask whether handlers are still attached.
class FakePlayer : public Engine::Behaviour, public Core::ISoundEntity {
public:
    bool local = true;
    bool IsInitialized() const override { return true; }
    bool IsMine() const override { return true; }
    bool IsLocalPlayer() const override { return local; }
    bool IsKilled() const override { return false; }
    bool IsShooting() const override { return false; }
    std::string CharacterName() const override { return "Cat"; }
    Engine::Transform* mainTransform() const override { return transform(); }
    Core::SoundEntityEvents& SoundEvents() override { return events; }
    Core::SoundEntityEvents events;
};

}  // namespace

TEST(InLobbyInterfaceSounds, StartsMutedMusicWhenOffAndDispatchesItemChanges) {
    Testing::TestWorld tw;
    // Set before activation, so the controller meets the setting as it starts up.
    Core::Settings::MusicEnabled().SetValue(false);
    GameObject* go = nullptr;
    auto* c = AddInactive<InLobbyInterfaceSoundsController>("LobbySounds", go);
    c->lobbyMusicEventPath = "event:/Music/lobby";
    go->SetActive(true);
    auto& audio = AudioSystem::Current();
    EXPECT_EQ(InLobbyInterfaceSoundsController::Instance(), c);
    // StopAll has to come first: issued after the lobby music had started, it would stop that too.
    EXPECT_EQ(audio.records().front().op, AudioOp::StopAll);
    EXPECT_TRUE(audio.MusicMuted());
    EXPECT_FALSE(audio.SoundsMuted());
    EXPECT_TRUE(audio.IsPlaying("event:/Music/lobby"));  // started, but muted
    EXPECT_FALSE(audio.IsAudible("event:/Music/lobby"));

    auto& t = SoundTriggers::Get();
    // Six ids go in and five sounds come out: two for currency and one each for trophy road, chest
    // and gallery.
    for (int32_t id : {1001, 2001, 3003, 3001, 6003, 4242}) t.deferredItemChanged.Raise(id);
    EXPECT_EQ(audio.PlayCount(InLobbyInterfaceSoundsController::CurrencyAdd), 2);
    EXPECT_EQ(audio.PlayCount(InLobbyInterfaceSoundsController::TrophyRoadProgressUp), 1);
    EXPECT_EQ(audio.PlayCount(InLobbyInterfaceSoundsController::ChestProgressUp), 1);
    EXPECT_EQ(audio.PlayCount(InLobbyInterfaceSoundsController::GalleryStatsNew), 1);
    size_t oneShots = 0;
    // Counts one-shots on any path, so a sound wrongly played for the sixth id would show up even
    // under a path not checked above.
    for (const auto& r : audio.records()) oneShots += r.op == AudioOp::OneShot;
    EXPECT_EQ(oneShots, 5u);  // nothing for the other item

    t.battlePassLevelUp.Raise();
    t.battlePassTokensChanged.Raise(3);
    t.slidesDragEnd.Raise();
    t.catGalleryCatSelected.Raise();
    t.catsGalleryCatSelected.Raise();
    for (const char* p : {InLobbyInterfaceSoundsController::BattlePassNewLevel, InLobbyInterfaceSoundsController::BattlePassProgressUp,
                          InLobbyInterfaceSoundsController::SlidesSwipe, InLobbyInterfaceSoundsController::SelectNewPlayer,
                          InLobbyInterfaceSoundsController::GalleryPlayerSwipe}) {
        EXPECT_EQ(audio.PlayCount(p), 1) << p;
    }

    // Destruction clears the singleton, fades the music out and detaches the handlers, so the
    // raise of 1001 below leaves the currency count at 2.
    tw.world().DestroyImmediate(go);
    EXPECT_EQ(InLobbyInterfaceSoundsController::Instance(), nullptr);
    EXPECT_EQ(audio.Count(AudioOp::StopFadeout, "event:/Music/lobby"), 1);
    t.deferredItemChanged.Raise(1001);  // no one listens any more
    EXPECT_EQ(audio.PlayCount(InLobbyInterfaceSoundsController::CurrencyAdd), 2);
    // A fading instance stays alive until its fade ends, so the live count can reach zero only
    // after time has passed. Seventy steps of 1/60 s are about 1.17 s.
    tw.Step(70);  // the music's fade and the one-shots are over
    EXPECT_EQ(audio.LiveInstanceCount(), 0u);
}

TEST(InLobbyInterfaceSounds, ButtonSoundByType) {
    Testing::TestWorld tw;
    auto* c = GameObject::Create("LobbySounds")->AddComponent<InLobbyInterfaceSoundsController>();
    auto& audio = AudioSystem::Current();
    c->PlayButtonSound(ButtonSoundType::Back);
    c->PlayButtonSound(ButtonSoundType::NoSound);
    c->PlayButtonSound(ButtonSoundType::Default);
    EXPECT_EQ(audio.PlayCount(InLobbyInterfaceSoundsController::ButtonBack), 1);
    EXPECT_EQ(audio.PlayCount(InLobbyInterfaceSoundsController::ButtonClick), 1);
    // The last record is the default click; interface sounds have no place in the world and play
    // at the origin.
    EXPECT_EQ(audio.records().back().position, glm::vec3(0.0f));
}

TEST(InGameInterfaceSounds, UltimateFullPlaysOnceUntilANonPassiveChangeReArmsIt) {
    Testing::TestWorld tw;
    GameObject* go = nullptr;
    auto* c = AddInactive<Core::InGameInterfaceSoundsController>("MatchSounds", go);
    c->ultimateFullEventPath = "event:/UI/ult_full";
    c->ultimatePointsAddEventPath = "event:/UI/ult_add";
    c->inGameMusicEventPath = "event:/Music/match";
    go->SetActive(true);
    auto& audio = AudioSystem::Current();
    EXPECT_EQ(audio.Count(AudioOp::Create, "event:/Music/match"), 1);
    EXPECT_FALSE(audio.IsPlaying("event:/Music/match"));  // created, not started

    // The first 10 of 10 plays the full sound and disarms it, so the second is silent.
    auto& e = SoundTriggers::Get().ultimatePointsChanged;
    e.Raise(10, 10, UltimatePointsReason::Damage);
    e.Raise(10, 10, UltimatePointsReason::Damage);
    EXPECT_EQ(audio.PlayCount("event:/UI/ult_full"), 1);
    e.Raise(4, 10, UltimatePointsReason::Passive);  // passive: neither re-arms nor plays
    e.Raise(10, 10, UltimatePointsReason::Passive);
    EXPECT_EQ(audio.PlayCount("event:/UI/ult_full"), 1);
    EXPECT_EQ(audio.PlayCount("event:/UI/ult_add"), 0);
    // The drop to 0 is not passive and re-arms the full sound, so the return to 10 of 10 brings
    // its count to 2. The add sound plays once over these two raises.
    e.Raise(0, 10, UltimatePointsReason::Reduce);
    e.Raise(10, 10, UltimatePointsReason::Respawn);
    EXPECT_EQ(audio.PlayCount("event:/UI/ult_add"), 1);
    EXPECT_EQ(audio.PlayCount("event:/UI/ult_full"), 2);
}

TEST(InGameInterfaceSounds, NoAmmoFollowsTheFirstSpawnedLocalPlayer) {
    Testing::TestWorld tw;
    GameObject* go = nullptr;
    auto* c = AddInactive<Core::InGameInterfaceSoundsController>("MatchSounds", go);
    c->noAmmoEventPath = "event:/UI/no_ammo";
    go->SetActive(true);
    auto* remote = GameObject::Create("Remote")->AddComponent<FakePlayer>();
    remote->local = false;
    auto* local = GameObject::Create("Local")->AddComponent<FakePlayer>();
    auto& spawned = SoundTriggers::Get().anyPlayerSpawned;
    // The remote player is announced first, to show that the controller passes over it and keeps
    // listening. Once the local one arrives it drops its spawn handler, so later spawns cannot
    // change whom it follows.
    spawned.Raise(remote);
    spawned.Raise(local);
    EXPECT_FALSE(spawned.HasHandlers());
    // Both players run dry but one sound is heard, so only the local player's event was hooked.
    remote->events.ammoDepleted.Raise();
    local->events.ammoDepleted.Raise();
    auto& audio = AudioSystem::Current();
    EXPECT_EQ(audio.PlayCount("event:/UI/no_ammo"), 1);
    tw.world().DestroyImmediate(go);
    // The player outlives the controller here, so a handler left on it would call into a destroyed
    // component.
    EXPECT_FALSE(local->events.ammoDepleted.HasHandlers());
    EXPECT_FALSE(SoundTriggers::Get().ultimatePointsChanged.HasHandlers());
}

TEST(PlaySound, MusicOptionDelayAndStop) {
    // Steps of 0.1 s make the 0.3 s delay easy to count.
    Testing::TestWorld tw(0.1);
    auto& audio = AudioSystem::Current();
    GameObject* go = nullptr;
    auto* s = AddInactive<Core::PlaySound>("Jingle", go);
    s->playSoundEventPath = "event:/Music/jingle";
    s->delay = 0.3f;
    go->SetActive(true);
    Core::Settings::MusicEnabled().SetValue(false);
    s->Play();
    // One second is well past the delay, so the silence comes from the music setting and not from
    // waiting too briefly.
    tw.Step(10);
    EXPECT_EQ(audio.PlayCount("event:/Music/jingle"), 0);

    Core::Settings::MusicEnabled().SetValue(true);
    s->Play();
    // After two steps 0.2 s have passed and the sound is still waiting; after two more, at 0.4 s,
    // it has started.
    tw.Step(2);
    EXPECT_EQ(audio.PlayCount("event:/Music/jingle"), 0);
    tw.Step(2);
    EXPECT_EQ(audio.PlayCount("event:/Music/jingle"), 1);
    // The instance is released as soon as it has been started, yet Stop below can still fade it
    // out.
    EXPECT_EQ(audio.Count(AudioOp::Release, "event:/Music/jingle"), 1);

    s->Stop();
    EXPECT_EQ(audio.Count(AudioOp::StopFadeout, "event:/Music/jingle"), 1);
    s->Play();
    tw.Step();
    // Only 0.1 s has gone by, so Stop has to cancel the waiting start. The ten steps that follow
    // run past the delay to prove it, and the count stays at 1.
    s->Stop();  // before the delay: it never plays
    tw.Step(10);
    EXPECT_EQ(audio.PlayCount("event:/Music/jingle"), 1);
}

TEST(PlaySound, PlaysOnAwakeAndOnStartWhenAsked) {
    Testing::TestWorld tw;
    GameObject* go = nullptr;
    auto* s = AddInactive<Core::PlaySound>("Jingle", go);
    s->playSoundEventPath = "event:/Music/a";
    s->_playOnStart = true;
    go->SetActive(true);
    auto& audio = AudioSystem::Current();
    // Activation alone plays nothing; the sound comes with the steps that follow.
    EXPECT_EQ(audio.PlayCount("event:/Music/a"), 0);
    tw.Step(2);
    EXPECT_EQ(audio.PlayCount("event:/Music/a"), 1);
    tw.world().DestroyImmediate(go);
    // Destruction cuts the sound at once instead of fading it, so no instance is left even though
    // no further step is run.
    EXPECT_EQ(audio.Count(AudioOp::StopImmediate, "event:/Music/a"), 1);
    EXPECT_EQ(audio.LiveInstanceCount(), 0u);
}

TEST(GameInterfaceMusic, BattleMusicByScene) {
    Testing::TestWorld tw;
    DataDir data;
    struct Case {
        std::string scene;
        std::string music;
    };
    // The first name contains both Aeroship and Resort and expects the aeroship track, so that
    // match takes precedence. Forest matches neither and falls back to the ordinary battle track.
    for (const Case& c : {Case{"Map_Aeroship_Resort", "event:/Music/aeroship"}, Case{"ResortBeach", "event:/Music/resort"},
                          Case{"Forest", "event:/Music/battle"}}) {
        // The scene is loaded by name from the data root, so an asset has to exist for it, even
        // one with no objects.
        data.Write("scenes/" + c.scene, R"({"objects": []})");
        ASSERT_TRUE(tw.world().Scenes().LoadSceneImmediate(c.scene));
        auto* root = GameObject::Create("Music");
        root->SetActive(false);
        auto* m = root->AddComponent<Core::GameInterfaceMusicController>();
        // Each sound is a child of root, so destroying root at the end of the pass takes them all
        // with it.
        auto add = [&](const std::string& path) {
            auto* s = GameObject::Create(path, root->transform())->AddComponent<Core::PlaySound>();
            s->playSoundEventPath = path;
            return Engine::Ref<Core::PlaySound>(s);
        };
        m->playBattleMusic = add("event:/Music/battle");
        m->playBattleMusicAeroship = add("event:/Music/aeroship");
        m->playBattleMusicResort = add("event:/Music/resort");
        m->playOnStartMatch = add("event:/Music/start");
        root->SetActive(true);
        EXPECT_EQ(Core::GameInterfaceMusicController::Instance(), m);
        auto& audio = AudioSystem::Current();
        // The world and its records are shared by the three passes, so without this the counts
        // would include earlier scenes.
        audio.ClearRecords();
        m->PlayBattleMusic();
        m->PlayVictory();  // not set: nothing
        tw.Step();
        for (const char* p : {"event:/Music/battle", "event:/Music/aeroship", "event:/Music/resort"}) {
            // c.music is a std::string, so this compares text and not pointers.
            EXPECT_EQ(audio.PlayCount(p), p == c.music ? 1 : 0) << c.scene << " " << p;
        }
        m->StopBattleMusic();
        EXPECT_FALSE(audio.IsPlaying(c.music));
        // The singleton has to be empty again before the next pass creates its own controller and
        // expects to find that one.
        tw.world().DestroyImmediate(root);
        EXPECT_EQ(Core::GameInterfaceMusicController::Instance(), nullptr);
    }
}

TEST(AudioParameters, ValuesByCharacterAndGapsReadZero) {
    Testing::TestWorld tw;
    DataDir data;
    // Bomber is listed twice, with 3 and then 9. The first entry wins, so the lookup gives 3, and
    // the duplicate is logged. The asset is written before the first Instance call, so that it is
    // there to be loaded.
    data.Write(Core::AudioParameters::ResourceName,
               R"({"_characters": [{"ParameterName": "Bomber", "value": 3}, {"ParameterName": "Ninja", "value": 1.5},
                                   {"ParameterName": "Bomber", "value": 9}]})");
    auto& p = Core::AudioParameters::Instance();
    EXPECT_EQ(&Core::AudioParameters::Instance(), &p);
    EXPECT_EQ(p.GetValue("Bomber"), 3.0f);
    EXPECT_EQ(p.GetValue("Ninja"), 1.5f);
    EXPECT_EQ(p.GetValue("Nobody"), 0.0f);
    EXPECT_TRUE(tw.HasLineContaining("[AudioParameters] character listed twice: Bomber"));
}

TEST(AudioParameters, MissingAssetGivesZeros) {
    Testing::TestWorld tw;
    DataDir data;
    // The data root is an empty folder, so there is nothing to load. The result has to be 0, not
    // the 3 that another test's asset holds for the same name.
    EXPECT_EQ(Core::AudioParameters::Instance().GetValue("Bomber"), 0.0f);
}
