#include <gtest/gtest.h>

#include <algorithm>

#include "MatchClients.h"
#include "core/pools/PoolManager.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/network/BulletEvents.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/player/weapons/BaseShootWeapon.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeClient.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;

namespace {

// Two clients on the realtime service, each with the pool manager of the shipped match world:
// player "u1" (client 0) shoots the Bomber's shotgun at "u2" (client 1) standing 5 units ahead.
TEST(PooledBulletsTest, TheAssembledPlayerFiresPooledBulletsThatHitAlikeAndGoBack) {
    Testing::MatchClients match;
    ASSERT_TRUE(match.Ready());
    match.Add(2, [](size_t, Engine::World&) { Testing::MatchClients::UseStats(Testing::MatchClients::DuelStats()); });
    ASSERT_TRUE(match.JoinEach("pooled"));
    match.SpawnPlayersInLine();
    match.Step(4);
    PlayerBaseEntity* shooter = match.Player(0, "u1");
    PlayerBaseEntity* shooterCopy = match.Player(1, "u1");
    PlayerBaseEntity* targetCopy = match.Player(0, "u2");
    PlayerBaseEntity* target = match.Player(1, "u2");
    ASSERT_TRUE(shooter && shooterCopy && targetCopy && target);

    std::vector<BaseBullet*> fired[2];
    size_t released[2] = {0, 0};
    for (size_t i = 0; i < 2; ++i) {
        PlayerBaseEntity* e = i == 0 ? shooter : shooterCopy;
        dynamic_cast<BaseShootWeapon*>(e->Weapon())
            ->ShotFired.Add([&fired, i](int32_t, BaseBullet* b, glm::vec3, glm::vec3, ITargetable*) {
                fired[i].push_back(b);
            }).Detach();
        BulletEvents::Of(match.World(i).world()).BulletReleased.Add([&released, i](Engine::Object*) { ++released[i]; }).Detach();
    }
    {
        Engine::World::Scope s(match.World(0).world());
        shooter->Weapon()->Attack(targetCopy);
    }
    ASSERT_TRUE(match.StepUntil([&] { return fired[1].size() == 6; }, 60));
    ASSERT_EQ(fired[0].size(), 6u);
    for (size_t i = 0; i < 2; ++i)
        for (BaseBullet* b : fired[i]) EXPECT_TRUE(b->IsPooled()) << "client " << i;
    // Every bullet is back in its pool half a second after its end, on both clients.
    ASSERT_TRUE(match.StepUntil([&] { return released[0] == 6 && released[1] == 6; }, 240));
    for (size_t i = 0; i < 2; ++i) {
        Engine::World::Scope s(match.World(i).world());
        auto* pool = Core::PoolManager::Instance();
        ASSERT_NE(pool, nullptr);
        EXPECT_GE(pool->InstanceCount("ShotgunBullet"), 6u);
        EXPECT_EQ(pool->FreeCount("ShotgunBullet"), pool->InstanceCount("ShotgunBullet")) << "client " << i;
    }
    // The same damage on both clients, from the shooter's client only.
    EXPECT_LT(target->CurrentHealth(), 100.0f);
    EXPECT_FLOAT_EQ(targetCopy->CurrentHealth(), target->CurrentHealth());
    EXPECT_FLOAT_EQ(shooterCopy->CurrentHealth(), 100.0f);

    // A second volley reuses the pooled bullets instead of making new ones.
    const size_t before = [&] {
        Engine::World::Scope s(match.World(0).world());
        return Core::PoolManager::Instance()->InstanceCount("ShotgunBullet");
    }();
    {
        Engine::World::Scope s(match.World(0).world());
        shooter->Weapon()->Attack(targetCopy);
    }
    ASSERT_TRUE(match.StepUntil([&] { return fired[0].size() == 12; }, 60));
    Engine::World::Scope s(match.World(0).world());
    EXPECT_EQ(Core::PoolManager::Instance()->InstanceCount("ShotgunBullet"), before);
}

}  // namespace
