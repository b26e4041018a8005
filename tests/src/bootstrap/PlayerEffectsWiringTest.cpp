/*
 * Plays a two-client match and checks that what happens to a player, a mob or a bullet reaches the
 * visual components that belong to it. The fixture leaves two players of client 0's world in me
 * and enemy; the tests drive them through entity calls, class-wide hooks or client 1's network
 * controller, then read the marker, shower, material or bullet look. Each client has its own
 * world, so calls that act on a client's objects run inside a World::Scope for it. Stepping the
 * match carries messages across and advances effects, and several checks depend on the exact
 * number of steps taken.
 */
#include <gtest/gtest.h>

#include <string>

#include "MatchClients.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/network/PlayerNetworkController.h"
#include "match/player/presentation/PlayerPresentation.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/player/weapons/BaseWeapon.h"
#include "match/scene/GameController.h"
#include "mobs/MobBaseController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenScale.h"
#include "support/TestWorld.h"
#include "visuals/BulletVisualSettings.h"
#include "visuals/DamageEffectController.h"
#include "visuals/EffectsShower.h"
#include "visuals/PlayerCommonView.h"
#include "visuals/PlayerEffectsShower.h"
#include "visuals/PlayerFloorCursor.h"
#include "visuals/TranferEffectData.h"

using namespace Quillory::Match;
using Quillory::DamageEffectController;
using Quillory::PlayerCommonView;
using Quillory::PlayerEffectsShower;

namespace {

// Two clients started by the composition root on the realtime service, with the shipped characters:
// client 0's own player (spawned by its match scene's controller) and, on client 0, the copy of
// client 1's player (the other team).
class PlayerEffectsWiringTest : public ::testing::Test {
  protected:
    // The order counts: client 0's controller exists only once its match is joined, and its player
    // is awaited before client 1 spawns the second one. Both me and enemy are therefore set when a
    // test body starts.
    void SetUp() override {
        ASSERT_TRUE(match.Ready());
        match.Add(2, [](size_t, Engine::World&) {
            Testing::MatchClients::UseStats(Testing::MatchClients::DuelStats());
        });
        ASSERT_TRUE(match.JoinMatch(0, "effects", 1, "u1"));
        ASSERT_TRUE(match.Join(1, "effects", 2, "u2"));
        gc = match.Controller(0);
        ASSERT_NE(gc, nullptr);
        ASSERT_TRUE(match.StepUntil([&] { return gc->IsLocalPlayerSpawned(); }, 30));
        {
            // Client 1 has no controller spawning for it here, so its player is created by hand in
            // its own world. The position (5, 0, 5) is what later puts the enemy at +x +z of the
            // player in the hit test.
            Engine::World::Scope s(match.World(1).world());
            match.Client(1).Instantiate("Player", glm::vec3(5, 0, 5), glm::quat(1, 0, 0, 0), {false});
        }
        // The copy is looked up again on each try, since it is null until the spawn arrives and
        // may exist before it is initialised.
        ASSERT_TRUE(match.StepUntil([&] { return Copy(0, "u2") && Copy(0, "u2")->IsInitialized(); }, 30));
        me = gc->LocalPlayer();
        enemy = Copy(0, "u2");
        ASSERT_TRUE(me && enemy);
    }
    Engine::World& world0() { return match.World(0).world(); }
    // The client index picks the world to look in: Copy(0, "u2") is the networked copy, while
    // Copy(1, "u2") is the owner's own object.
    PlayerBaseEntity* Copy(size_t client, const std::string& id) { return match.Player(client, id); }
    static PlayerEffectsShower* Shower(PlayerBaseEntity* p) { return p->GetComponentInChildren<PlayerEffectsShower>(true); }
    // Null when there is no controller or it has no material slot, so that a test can assert on it
    // before reading shader values.
    static Render::Material* Model(PlayerBaseEntity* p) {
        auto* c = p->GetComponentInChildren<DamageEffectController>(true);
        return c && c->SlotCount() ? c->SlotMaterial(0) : nullptr;
    }

    // Owns the clients and their worlds; the three pointers below are borrowed from client 0's
    // world and need it alive.
    Testing::MatchClients match;
    GameController* gc = nullptr;
    PlayerBaseEntity* me = nullptr;
    PlayerBaseEntity* enemy = nullptr;
};

TEST_F(PlayerEffectsWiringTest, MarkersTargetMarksAndEffectsFollowTheEntity) {
    Engine::World::Scope s(world0());
    PlayerCommonView* mine = PlayerCommonView::Of(*me);
    PlayerCommonView* theirs = PlayerCommonView::Of(*enemy);
    ASSERT_TRUE(mine && theirs);
    EXPECT_TRUE(mine->IsInitialised() && theirs->IsInitialised());
    EXPECT_EQ(mine->MarkerColor(), mine->myMarkerColor);
    EXPECT_EQ(theirs->MarkerColor(), theirs->enemyMarkerColor);
    EXPECT_EQ(mine->ZonePointer(), nullptr) << "only the battle-royale training hangs the zone pointer";

    int shownMarks = 0;
    theirs->TargetMarkShown.Add([&] { ++shownMarks; }).Detach();
    enemy->EnableTargetMark(true);
    // Switching on a mark that is already on raises nothing, so the count below stays at 1.
    enemy->EnableTargetMark(true);
    EXPECT_TRUE(theirs->targetMarkObj->gameObject()->activeSelf());
    EXPECT_EQ(shownMarks, 1);
    enemy->EnableTargetMark(false);
    EXPECT_FALSE(theirs->targetMarkObj->gameObject()->activeSelf());

    // The entity's effects reach its shower: a timed one ends, one kept until hidden stays.
    PlayerEffectsShower* shower = Shower(me);
    ASSERT_NE(shower, nullptr);
    me->ShowEffect(PlayerEffectType::Immortality, 0.5f);
    me->ShowEffectUntilHidden(PlayerEffectType::HealParticleLoop);
    ASSERT_NE(shower->ShownEffect("ImmortalityEffect"), nullptr);
    // At 60 steps a second, 40 steps are about 0.67 s: past the timed effect's 0.5 s, while the
    // looping one has no end of its own.
    match.Step(40);
    EXPECT_EQ(shower->ShownEffect("ImmortalityEffect"), nullptr);
    EXPECT_NE(shower->ShownEffect("HealParticleLoopEffect"), nullptr);
    me->HideEffect(PlayerEffectType::HealParticleLoop);
    EXPECT_EQ(shower->ShownEffect("HealParticleLoopEffect"), nullptr);

    // The local player's floor cursor is bound to it.
    auto* cursor = me->GetComponentInChildren<Quillory::PlayerFloorCursor>(true);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->player.Get(), me);

    // Death takes the marker and the colliders away; respawn gives back what was on before.
    ASSERT_TRUE(me->characterController && me->characterView->characterCollider);
    // Either may already be off before the death, so the respawn is compared with these saved
    // values and not simply with true.
    const bool controllerOn = me->characterController->enabled();
    const bool colliderOn = me->characterView->characterCollider->enabled();
    me->Kill();
    EXPECT_FALSE(mine->playerMarkerRenderer->gameObject()->activeSelf());
    EXPECT_FALSE(me->characterController->enabled());
    EXPECT_FALSE(me->characterView->characterCollider->enabled());
    me->Respawn(glm::vec3(0), glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(mine->playerMarkerRenderer->gameObject()->activeSelf());
    EXPECT_EQ(me->characterController->enabled(), controllerOn);
    EXPECT_EQ(me->characterView->characterCollider->enabled(), colliderOn);
}

TEST_F(PlayerEffectsWiringTest, ARemoteEffectShowsOnlyAConfiguredRecordForAtMostItsCap) {
    // The sender is client 1's own player; what it sends is observed on client 0's copy of it,
    // enemy.
    auto* owner = Copy(1, "u2");
    ASSERT_NE(owner, nullptr);
    PlayerEffectsShower* copyShower = Shower(enemy);
    ASSERT_NE(copyShower, nullptr);
    Core::PoolItemDealer* healing = copyShower->DealerOf(PlayerEffectType::Healing);
    ASSERT_NE(healing, nullptr);
    // Built from the receiving shower's own dealer, so the text names a record that shower is
    // configured with.
    const std::string json = Quillory::TranferEffectData{healing, nullptr, ""}.ToJson();
    // Without seconds the effect is switched on or off by the flag; with seconds it is sent as
    // timed and the flag is ignored. The three steps give the message time to reach client 0.
    auto send = [&](const std::string& text, std::optional<float> seconds, bool on = true) {
        Engine::World::Scope s(match.World(1).world());
        if (seconds) {
            owner->networkController->OnEffectTimed(text, *seconds);
        } else {
            owner->networkController->OnEffectToggled(text, on);
        }
        match.Step(3);
    };
    // In turn: text that does not parse, a well-formed record the shower is not configured with, a
    // dealer of the wrong JSON type, and an array in place of an object. None may show anything.
    for (const std::string& bad : {std::string("{broken"), std::string(R"({"poolItemDealer": {"recordName": "Gem"}})"),
                                  std::string(R"({"poolItemDealer": 7})"), std::string("[]")}) {
        send(bad, std::nullopt);
        EXPECT_EQ(copyShower->ShownCount(), 0u) << bad;
    }

    send(json, std::nullopt, true);
    EXPECT_NE(copyShower->ShownEffect("HealingEffect"), nullptr);
    send(json, std::nullopt, false);
    EXPECT_EQ(copyShower->ShownCount(), 0u);

    // A peer's duration is capped at 30 s.
    send(json, 1e6f);
    ASSERT_NE(copyShower->ShownEffect("HealingEffect"), nullptr);
    // The sender asked for 1e6 s, over eleven days. 60 * 31 = 1860 steps are about 31 s, just past
    // the cap, so the effect must have ended by then.
    match.Step(60 * 31);
    EXPECT_EQ(copyShower->ShownCount(), 0u);
}

TEST_F(PlayerEffectsWiringTest, HitsAndShakesReachTheModelsOfPlayersAndMobs) {
    Engine::World::Scope s(world0());
    Render::Material* model = Model(me);
    ASSERT_NE(model, nullptr) << "the shipped character carries the hit effect";
    me->ApplyDamage(10, enemy, nullptr);
    // The hit colour is not written at once: after one step the material still has the resting (0,
    // 0, 0, 1), and after three in all it has changed.
    match.Step(1);
    EXPECT_EQ(model->GetVector(std::string_view("_HitColor")), glm::vec4(0, 0, 0, 1)) << "two frames later";
    match.Step(2);
    EXPECT_NE(model->GetVector(std::string_view("_HitColor")), glm::vec4(0, 0, 0, 1));
    // Pushed away from the enemy (at +x +z of the player).
    match.Step(1);
    // Only the signs are checked: with the attacker towards +x +z, a push away from it is negative
    // on both axes.
    const glm::vec4 force = model->GetVector(std::string_view("_StartForce"));
    EXPECT_LT(force.x, 0.0f);
    EXPECT_LT(force.z, 0.0f);

    me->GetComponent<PlayerPresentation>()->PlayShakeEffect(0.25f);
    // The offset is compared with zero only, so the test does not rely on how far the shake has
    // got by the third step.
    match.Step(3);
    EXPECT_NE(model->GetVector(std::string_view("_MeshOffset")), glm::vec4(0));

    // The mobs' hook plays on the mob's model.
    auto tpl = Engine::Resources::Current().LoadTemplate("Mobs/RangeMob");
    ASSERT_TRUE(tpl);
    Engine::GameObject* go = Engine::Resources::Current().Instantiate(*tpl);
    auto* mob = go ? go->GetComponent<Quillory::Mobs::MobBaseController>() : nullptr;
    ASSERT_NE(mob, nullptr);
    // The hook is shared by all mobs and takes the mob as an argument; it has to be bound before
    // it can be called.
    ASSERT_TRUE(Quillory::Mobs::MobBaseController::S().damageEffect);
    Quillory::Mobs::MobBaseController::S().damageEffect(*mob, {1, 0, 0}, 40);
    auto* controller = go->GetComponentInChildren<DamageEffectController>(true);
    ASSERT_TRUE(controller && controller->SlotCount());
    Render::Material* mobModel = controller->SlotMaterial(0);
    // Read without a step in between, unlike the player's hit: the colour is on the material as
    // soon as the hook returns.
    EXPECT_EQ(mobModel->GetVector(std::string_view("_HitColor")), glm::vec4(1, 0.25f, 0.25f, 1));

    // The mob's effects go with its death.
    auto* shower = go->GetComponentInChildren<Quillory::EffectsShower>(true);
    ASSERT_TRUE(shower && !shower->knownEffects.empty());
    // An effect must be showing first, or the zero count after the death would prove nothing. The
    // front entry is usable because the list was just checked not to be empty.
    ASSERT_TRUE(shower->Show(Quillory::TranferEffectData{shower->knownEffects.front().get(), nullptr, ""}));
    // The event is raised by hand, without damaging the mob; its last argument tells whose shower
    // is to be emptied, and this happens before Raise returns.
    Quillory::Mobs::MobBaseController::S().MobDied.Raise(glm::vec3(0), nullptr, false, mob);
    EXPECT_EQ(shower->ShownCount(), 0u);
}

TEST_F(PlayerEffectsWiringTest, ABulletShowsTheLookOfItsShootersSide) {
    Engine::World::Scope s(world0());
    auto tpl = Engine::Resources::Current().LoadTemplate("Bullets/ShotgunBullet");
    ASSERT_TRUE(tpl);
    auto* bullet = Engine::Resources::Current().Instantiate(*tpl)->GetComponent<BaseBullet>();
    ASSERT_NE(bullet, nullptr);
    // The bullet hands out its looks by a more general type; the cast gives access to IsActive and
    // the game object.
    auto* mate = dynamic_cast<Quillory::BulletVisualSettings*>(bullet->TeammateLook());
    auto* foe = dynamic_cast<Quillory::BulletVisualSettings*>(bullet->EnemyLook());
    ASSERT_TRUE(mate && foe);
    struct Case {
        PlayerBaseEntity* shooter;
        bool teammateLook;
    };
    // Sides are seen from client 0: a shot by its own player takes the teammate look, one by the
    // other team's player the enemy look. The same bullet serves both cases, so a look left over
    // from the first launch would fail the second.
    for (const Case& c : {Case{me, true}, Case{enemy, false}}) {
        bullet->Launch(10, 20, 8, glm::vec3(0, 0.5f, 0), glm::vec3(0, 0.5f, 8), c.shooter, false);
        EXPECT_EQ(mate->IsActive(), c.teammateLook) << c.shooter->PlayerId();
        EXPECT_EQ(foe->IsActive(), !c.teammateLook);
        EXPECT_EQ(mate->gameObject()->activeSelf(), c.teammateLook);
        bullet->Stop();
        // Stop has to turn off both looks, whichever was on, so that the next launch starts with
        // neither.
        EXPECT_FALSE(mate->IsActive() || foe->IsActive());
    }
}

}  // namespace
