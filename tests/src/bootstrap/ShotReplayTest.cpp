#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "MatchClients.h"
#include "bootstrap/Bootstrap.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/network/BulletEvents.h"
#include "match/player/network/PlayerNetworkController.h"
#include "match/player/network/PlayerNetworkEntity.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/player/weapons/BaseShootWeapon.h"
#include "match/room/RealtimePlayerProperties.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;
using Realtime::RealtimeTarget;

namespace {

// What one client saw of one volley.
struct Volley {
    std::vector<BaseBullet*> bullets;
    std::vector<glm::vec3> aims;
};

// Two clients started by the composition root on the realtime service, with the "Player" template:
// player "u1" (client 0) shoots at "u2" (client 1) standing 5 units ahead.
class ShotReplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(match.Ready());
        match.Add(2, [](size_t, Engine::World&) {
            Testing::MatchClients::UseStats(Testing::MatchClients::DuelStats());
        });
        ASSERT_TRUE(match.JoinEach("shots"));
        match.SpawnPlayersInLine();
        match.Step(4);
        shooter = Entity(0, "u1");
        shooterCopy = Entity(1, "u1");
        targetCopy = Entity(0, "u2");
        target = Entity(1, "u2");
        ASSERT_TRUE(shooter && shooterCopy && targetCopy && target);
        ASSERT_FLOAT_EQ(target->CurrentHealth(), 100);
        const int32_t shooterView = shooter->ViewId();
        for (size_t i = 0; i < 2; ++i) {
            match.Client(i).outgoingCall.Add([this, i, shooterView](Realtime::RealtimeView& v, uint8_t code,
                                                                  RealtimeTarget, int32_t,
                                                                  const Realtime::RealtimeList& a) {
                if (v.ViewID() == shooterView) sent[i].emplace_back(code, a.size());
            }).Detach();
        }
        Watch(*shooter, fired);
        Watch(*shooterCopy, replayed);
        Engine::World::Scope s(match.World(0).world());
        BulletEvents::Of(match.World(0).world())
            .BulletHit.Add([this](Engine::Object* b, CombatConstructionSystem::IDamageable* d, const Engine::RaycastHit*) {
                if (d == targetCopy) hits.push_back(dynamic_cast<BaseBullet*>(b));
            }).Detach();
    }
    PlayerBaseEntity* Entity(size_t i, const std::string& id) { return match.Player(i, id); }
    static BaseShootWeapon& Gun(PlayerBaseEntity& e) { return *dynamic_cast<BaseShootWeapon*>(e.Weapon()); }
    static void Watch(PlayerBaseEntity& e, Volley& v) {
        Gun(e).ShotFired.Add([&v](int32_t, BaseBullet* b, glm::vec3, glm::vec3 aim, ITargetable*) {
            v.bullets.push_back(b);
            v.aims.push_back(aim);
        }).Detach();
    }
    void Fire() {
        Engine::World::Scope s(match.World(0).world());
        shooter->Weapon()->Attack(targetCopy);
    }
    size_t Sent(size_t i, RealtimeRpcCode code) const {
        return std::count_if(sent[i].begin(), sent[i].end(),
                             [code](auto& c) { return c.first == Code(code); });
    }
    bool AllEnded(const Volley& v) const {
        return std::none_of(v.bullets.begin(), v.bullets.end(), [](BaseBullet* b) { return b->IsFlying(); });
    }

    PlayerBaseEntity *shooter = nullptr, *shooterCopy = nullptr, *targetCopy = nullptr, *target = nullptr;
    std::vector<std::pair<uint8_t, size_t>> sent[2];  // calls on the shooter's view, by client
    Volley fired, replayed, botFired, botReplayed;
    std::vector<BaseBullet*> hits;  // the shooter's bullets that hit the target, on its client
    // Last, so the worlds (and the handlers above that record into this fixture) go first.
    Testing::MatchClients match;
};

TEST_F(ShotReplayTest, TheCopyReplaysTheAttackAndBulletsAndStopsTheHitOnesWithoutDamagingTwice) {
    const int32_t effectsBefore = Gun(*shooterCopy).ShotParticlePlays();
    int copyAttacks = 0;
    Gun(*shooterCopy).Attacked.Add([&](ITargetable* t) { copyAttacks += t == nullptr; }).Detach();
    Fire();
    ASSERT_EQ(fired.bullets.size(), 6u);
    // Where each replayed bullet ended, read as it stops (the pool takes it back half a second later).
    std::vector<std::optional<glm::vec3>> ends(6);
    ASSERT_TRUE(match.StepUntil(
        [&] {
            for (size_t k = 0; k < replayed.bullets.size() && k < ends.size(); ++k) {
                if (!ends[k] && !replayed.bullets[k]->IsFlying()) ends[k] = replayed.bullets[k]->transform()->position();
            }
            return AllEnded(fired) && AllEnded(replayed);
        },
        120));
    match.Step(2);

    // One attack and six launches aimed at a player (six elements each), all from the shooter.
    EXPECT_EQ(Sent(0, RealtimeRpcCode::ShootRPC), 1u);
    EXPECT_EQ(std::count(sent[0].begin(), sent[0].end(),
                         std::make_pair(Code(RealtimeRpcCode::LaunchBulletRPC), size_t(6))),
              6);
    EXPECT_TRUE(sent[1].empty()) << "the copy sends nothing back";
    EXPECT_EQ(Gun(*shooterCopy).ShotParticlePlays(), effectsBefore + 1);
    EXPECT_EQ(copyAttacks, 1);

    // The same bullets in the same order, along the same lines (the target has not moved).
    ASSERT_EQ(replayed.bullets.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(glm::distance(replayed.aims[k], fired.aims[k]), 0.0f, 1e-4f) << k;
    }
    // Exactly the bullets that hit on the shooter's client are stopped on the target here.
    ASSERT_FALSE(hits.empty());
    ASSERT_LT(hits.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
        const bool hit = std::find(hits.begin(), hits.end(), fired.bullets[k]) != hits.end();
        EXPECT_EQ(replayed.bullets[k]->StoppedByRemoteHit(), hit) << k;
        if (!hit) continue;
        ASSERT_TRUE(ends[k]) << k;
        const glm::vec3 p = *ends[k];
        EXPECT_NEAR(p.x, 0.0f, 1e-4f) << k;
        EXPECT_NEAR(p.z, 5.0f, 1e-4f) << k;
    }
    EXPECT_EQ(shooterCopy->networkController->TrackedBullets(), 0u);

    // Damage counted once per hit, on both clients alike; the replayed bullets dealt none.
    const float expected = 100.0f - 10.0f * float(hits.size());
    EXPECT_FLOAT_EQ(targetCopy->CurrentHealth(), expected);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), expected);
    EXPECT_FLOAT_EQ(shooterCopy->CurrentHealth(), 100);

    // The owner's health message is applied by the copy's follower, the only one listening.
    EXPECT_EQ(shooterCopy->networkController->HealthReceived.Count(), 1u);
    {
        Engine::World::Scope s(match.World(0).world());
        shooter->SetCurrentHealth(42);
        shooter->networkController->SendHealthTo(match.Client(1).LocalActor());
    }
    match.Step(2);
    EXPECT_FLOAT_EQ(shooterCopy->CurrentHealth(), 42);
}

TEST_F(ShotReplayTest, ALaunchAtAPlayerBendsTheAimTowardItsPositionHereAndUnknownIdsChangeNothing) {
    const glm::vec3 there = targetCopy->transform()->position();
    Fire();
    // Before the launch arrives the target has stepped aside on its own client.
    const glm::vec3 here{2, 0, 5};
    target->transform()->SetPosition(here);
    ASSERT_TRUE(match.StepUntil([&] { return replayed.bullets.size() == 6; }, 10));
    for (size_t k = 0; k < 6; ++k) {
        const glm::vec3 want = glm::mix(fired.aims[k], here + (fired.aims[k] - there), 0.8f);
        EXPECT_NEAR(glm::distance(replayed.aims[k], want), 0.0f, 1e-4f) << k;
    }
    ASSERT_TRUE(match.StepUntil([&] { return AllEnded(fired) && AllEnded(replayed); }, 120));
    match.Step(2);

    const int32_t effects = Gun(*shooterCopy).ShotParticlePlays();
    const float health = target->CurrentHealth();
    {
        Engine::World::Scope s(match.World(0).world());
        auto* v = shooter->GetComponent<Realtime::RealtimeView>();
        v->SendCall(Code(RealtimeRpcCode::ShootRPC), RealtimeTarget::Others, {int32_t(9)});
        v->SendCall(Code(RealtimeRpcCode::LaunchBulletRPC), RealtimeTarget::Others,
                    {int32_t(9), int32_t(50), glm::vec3(0), glm::vec3(0, 0, 5)});
        v->SendCall(Code(RealtimeRpcCode::BulletHitTargetRPC), RealtimeTarget::Others,
                    {int32_t(999), std::string("u2")});
    }
    match.Step(3);
    EXPECT_EQ(Gun(*shooterCopy).ShotParticlePlays(), effects);
    EXPECT_EQ(replayed.bullets.size(), 6u);
    EXPECT_EQ(shooterCopy->networkController->TrackedBullets(), 0u);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), health);
}

TEST_F(ShotReplayTest, ACopyWithItsApplyFlagOffIgnoresShotsAndHealth) {
    auto* follower = shooterCopy->GetComponent<PlayerNetworkEntity>();
    ASSERT_NE(follower, nullptr);
    EXPECT_TRUE(follower->IsBound());
    EXPECT_EQ(shooter->GetComponent<PlayerNetworkEntity>(), nullptr);
    follower->SetApplyRemote(false);
    const int32_t effects = Gun(*shooterCopy).ShotParticlePlays();
    Fire();
    {
        Engine::World::Scope s(match.World(0).world());
        shooter->SetCurrentHealth(42);
        shooter->networkController->SendHealthTo(match.Client(1).LocalActor());
    }
    ASSERT_TRUE(match.StepUntil([&] { return AllEnded(fired); }, 120));
    match.Step(2);
    EXPECT_EQ(Sent(0, RealtimeRpcCode::ShootRPC), 1u);
    EXPECT_EQ(Gun(*shooterCopy).ShotParticlePlays(), effects);
    EXPECT_TRUE(replayed.bullets.empty());
    EXPECT_EQ(shooterCopy->networkController->TrackedBullets(), 0u);
    EXPECT_FLOAT_EQ(shooterCopy->CurrentHealth(), 100);
    // The shooter's own damage still reaches the target's client.
    EXPECT_FLOAT_EQ(target->CurrentHealth(), targetCopy->CurrentHealth());
}

}  // namespace

namespace {

// A bot's shots are sent by the client that owns it and replayed by the others' copies; the owner's
// own follower applies nothing.
TEST_F(ShotReplayTest, ABotsShotsAreReplayedOnlyWhereAnotherClientDrivesIt) {
    {
        Engine::World::Scope s(match.World(0).world());
        match.Client(0).InstantiateRoomObject(
            "Player", {5, 0, 0}, glm::quat(1, 0, 0, 0),
            {true, std::string("bot1"), 1, std::string("Botty"), std::string("Bomber"), std::string("skin")});
    }
    match.Step(4);
    PlayerBaseEntity* bot = Entity(0, "bot1");
    PlayerBaseEntity* botCopy = Entity(1, "bot1");
    ASSERT_TRUE(bot && botCopy);
    EXPECT_FALSE(bot->GetComponent<PlayerNetworkEntity>()->ApplyRemote());
    EXPECT_TRUE(botCopy->GetComponent<PlayerNetworkEntity>()->ApplyRemote());
    Volley& own = botFired;
    Volley& copied = botReplayed;
    Watch(*bot, own);
    Watch(*botCopy, copied);
    const int32_t ownEffects = Gun(*bot).ShotParticlePlays();
    const int32_t copyEffects = Gun(*botCopy).ShotParticlePlays();
    {
        Engine::World::Scope s(match.World(0).world());
        bot->Weapon()->Attack(targetCopy);
    }
    ASSERT_TRUE(match.StepUntil([&] { return copied.bullets.size() == 6; }, 10));
    match.Step(3);
    EXPECT_EQ(own.bullets.size(), 6u);
    EXPECT_EQ(Gun(*bot).ShotParticlePlays(), ownEffects + 1);
    EXPECT_EQ(Gun(*botCopy).ShotParticlePlays(), copyEffects + 1);
    for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(glm::distance(copied.aims[k], own.aims[k]), 0.0f, 1e-4f) << k;
}

}  // namespace
