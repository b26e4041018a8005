/*
 * Checks how a player's sounds follow the events of its entity. Each test builds an entity and a
 * controller on one object, raises events on the entity and counts the plays by path. Which events
 * count depends on whether the entity is owned, local, initialised or killed, and the fake exposes
 * these as plain fields. Handlers sit on the entity, so the controller has to remove them when it
 * goes.
 */
#include <gtest/gtest.h>

#include "core/sounds/ISoundEntity.h"
#include "core/sounds/PlayerSoundsController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

using Audio::AudioOp;
using Audio::AudioSystem;
using Core::PlayerSoundsController;
using Core::ShootSoundType;
using Engine::GameObject;

namespace {

// The flags can be changed in mid-test, and the interface methods read them on each call, so the
// controller sees the new state at its next query.
class FakeEntity : public Engine::Behaviour, public Core::ISoundEntity {
public:
    bool initialized = true, mine = true, local = true, killed = false, shooting = false;
    std::string character = "Bomber";
    bool IsInitialized() const override { return initialized; }
    bool IsMine() const override { return mine; }
    bool IsLocalPlayer() const override { return local; }
    bool IsKilled() const override { return killed; }
    bool IsShooting() const override { return shooting; }
    std::string CharacterName() const override { return character; }
    Engine::Transform* mainTransform() const override { return transform(); }
    Core::SoundEntityEvents& SoundEvents() override { return events; }
    Core::SoundEntityEvents events;
};

// An entity with its sounds controller, paths named after their fields.
struct Player {
    // Both pointers are borrowed: the components belong to their game object and dangle once it is
    // destroyed.
    FakeEntity* entity;
    PlayerSoundsController* sounds;
    Core::SoundEntityEvents& ev() { return entity->events; }
};

Player MakePlayer(const std::string& character, bool mine, bool local, bool initialized = true) {
    auto* go = GameObject::Create("Player");
    auto* e = go->AddComponent<FakeEntity>();
    e->character = character;
    e->mine = mine;
    e->local = local;
    e->initialized = initialized;
    auto* s = go->AddComponent<PlayerSoundsController>();
    s->footStepEventPath = "step";
    s->shootEventPath = "shoot";
    // Only a prefix: the character name is appended, so Ninja plays "loop_Ninja".
    s->loopShootEventPath = "loop_";
    s->deadEventPath = "dead";
    s->grassEnterEventPath = "grass";
    s->activateUltimateEventPath = "ult_on";
    s->deactivateUltimateEventPath = "ult_off";
    s->reloadEventPath = "reload";
    s->shootWithNoAmmoEventPath = "no_ammo";
    s->targetMarkAppearEventPath = "mark";
    s->regenerationEventPath = "regen";
    // Comes last, since the entity's flags and the paths should be settled before the controller
    // hooks up. An entity that is not yet initialised makes it wait for the initialized event.
    s->Init(character, e);
    return {e, s};
}

}  // namespace

TEST(PlayerSoundsController, LoopGuardHoldsWhileTheLoopPlaysAndReArmsAfterItStopped) {
    Testing::TestWorld tw;
    auto& audio = AudioSystem::Current();
    // A fade of 0.05 s is three steps of 1/60 s, so the loop is still stopping right after the
    // stop and finished after the four steps below.
    audio.fadeOutSeconds = 0.05f;
    Player p = MakePlayer("Ninja", true, true);
    p.ev().animationShoot.Raise(ShootSoundType::LoopShoot);
    p.ev().animationShoot.Raise(ShootSoundType::LoopShoot);  // still starting
    tw.Step();
    p.ev().animationShoot.Raise(ShootSoundType::LoopShoot);  // playing
    EXPECT_EQ(audio.PlayCount("loop_Ninja"), 1);
    p.ev().endShootAtTarget.Raise();
    EXPECT_FALSE(audio.IsPlaying("loop_Ninja"));
    p.ev().animationShoot.Raise(ShootSoundType::LoopShoot);  // stopping: still guarded
    EXPECT_EQ(audio.PlayCount("loop_Ninja"), 1);
    tw.Step(4);
    // The old loop has ended, so the guard lets a second one start.
    p.ev().animationShoot.Raise(ShootSoundType::LoopShoot);
    EXPECT_EQ(audio.PlayCount("loop_Ninja"), 2);
    tw.Step();
    p.ev().ammoDepleted.Raise();  // own entity: running dry stops it too
    EXPECT_FALSE(audio.IsPlaying("loop_Ninja"));
}

TEST(PlayerSoundsController, UltimateOffOnlyForALiveBomber) {
    Testing::TestWorld tw;
    auto& audio = AudioSystem::Current();
    Player bomber = MakePlayer("Bomber", true, true);
    Player other = MakePlayer("Ninja", true, true);
    bomber.ev().abilityActivated.Raise("Bomb");
    other.ev().abilityActivated.Raise("Dash");
    EXPECT_EQ(audio.PlayCount("ult_on"), 2);
    bomber.ev().abilityDeactivated.Raise("Bomb");
    other.ev().abilityDeactivated.Raise("Dash");
    // Both abilities ended, but only the Bomber has an ending sound.
    EXPECT_EQ(audio.PlayCount("ult_off"), 1);
    // The flag is set before the event, as it would be for a dead entity. The deactivation that
    // follows death then adds nothing, and the count stays at 1.
    bomber.entity->killed = true;
    bomber.ev().killed.Raise("enemy");
    bomber.ev().abilityDeactivated.Raise("Bomb");
    EXPECT_EQ(audio.PlayCount("ult_off"), 1);
    EXPECT_EQ(audio.PlayCount("dead"), 1);
}

TEST(PlayerSoundsController, RemotePlayersGetMarksButNoReloadOrHealing) {
    Testing::TestWorld tw;
    auto& audio = AudioSystem::Current();
    Player remote = MakePlayer("Bomber", false, false);
    remote.entity->transform()->SetPosition({3, 0, 4});
    remote.ev().slotReloaded.Raise();
    remote.ev().healed.Raise(10.0f);
    remote.ev().targetMarkShown.Raise();
    // For a remote player the ultimate is reported through this one event, where true plays the
    // start sound and false the end sound.
    remote.ev().remotePlayerEvent.Raise("Bomb", true);
    remote.ev().remotePlayerEvent.Raise("Bomb", false);
    EXPECT_EQ(audio.PlayCount("reload"), 0);
    EXPECT_EQ(audio.PlayCount("regen"), 0);
    EXPECT_EQ(audio.PlayCount("mark"), 1);
    EXPECT_EQ(audio.PlayCount("ult_on"), 1);
    EXPECT_EQ(audio.PlayCount("ult_off"), 1);
    // The mark has to sound where the remote player stands, not at the origin.
    for (const auto& r : audio.records()) {
        if (r.path == "mark") {
            EXPECT_EQ(r.position, glm::vec3(3, 0, 4));
        }
    }

    Player local = MakePlayer("Ninja", true, true);
    local.ev().slotReloaded.Raise();
    local.ev().healed.Raise(10.0f);
    EXPECT_EQ(audio.PlayCount("reload"), 1);
    EXPECT_EQ(audio.PlayCount("regen"), 1);
    Player bot = MakePlayer("Ninja", true, false);  // own but not the local player
    // Owned but not local: ownership alone does not earn a reload sound, so the count stays at 1.
    bot.ev().slotReloaded.Raise();
    EXPECT_EQ(audio.PlayCount("reload"), 1);
}

TEST(PlayerSoundsController, ShotsStepsAndGrassCarryTheCharacterAndPosition) {
    Testing::TestWorld tw;
    auto& audio = AudioSystem::Current();
    Player p = MakePlayer("Ninja", true, true, /*initialized=*/false);
    p.entity->transform()->SetPosition({1, 2, 3});
    // The type asks for a shot, but the entity says it is not shooting, and the controller goes by
    // the entity.
    p.ev().animationShoot.Raise(ShootSoundType::Shoot);  // not shooting: nothing
    p.ev().animationShoot.Raise(ShootSoundType::None);
    EXPECT_EQ(audio.PlayCount("shoot"), 0);
    p.entity->shooting = true;
    p.ev().animationShoot.Raise(ShootSoundType::Shoot);
    EXPECT_EQ(audio.PlayCount("shoot"), 1);
    p.ev().animationSound.Raise("Step");
    p.ev().animationSound.Raise("Jump");
    EXPECT_EQ(audio.PlayCount("step"), 1);
    // Jump adds no record, so the last one is still the step, played at the entity's position.
    EXPECT_EQ(audio.records().back().position, glm::vec3(1, 2, 3));
    p.ev().grassStateChanged.Raise(1);
    EXPECT_EQ(audio.PlayCount("grass"), 1);
    // Own-entity events wait for the entity's initialisation.
    p.ev().abilityActivated.Raise("Dash");
    // Steps, shots and grass sounded above without initialisation; the ability sound does not.
    EXPECT_EQ(audio.PlayCount("ult_on"), 0);
    p.entity->initialized = true;
    p.ev().initialized.Raise();
    // The handler removes itself after use, so a second initialized event could not hook the
    // own-entity events twice.
    EXPECT_FALSE(p.ev().initialized.HasHandlers());
    p.ev().abilityActivated.Raise("Dash");
    EXPECT_EQ(audio.PlayCount("ult_on"), 1);
}

TEST(PlayerSoundsController, DestroyedControllerLeavesNoHandlers) {
    Testing::TestWorld tw;
    auto& audio = AudioSystem::Current();
    Player p = MakePlayer("Ninja", true, true);
    // Only the controller goes; the entity lives on and keeps raising events, so a handler left
    // behind would call into a destroyed component.
    tw.world().DestroyImmediate(p.sounds);
    EXPECT_FALSE(p.ev().animationSound.HasHandlers());
    EXPECT_FALSE(p.ev().slotReloaded.HasHandlers());
    p.ev().animationSound.Raise("Step");
    EXPECT_EQ(audio.PlayCount("step"), 0);
    // The whole object at once, entity included.
    Player q = MakePlayer("Ninja", false, false);
    // Controller and entity are torn down together, so the controller's clean-up has to cope with
    // an entity that is going too. There is nothing to count: the test passes if this and the next
    // step run through.
    tw.world().DestroyImmediate(q.entity->gameObject());
    tw.Step();
}
