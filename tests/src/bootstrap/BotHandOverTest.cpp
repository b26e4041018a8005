#include <gtest/gtest.h>

#include "MatchClients.h"
#include "bots/BaseBotAIController.h"
#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/InGameBotsManager.h"
#include "bots/NavMeshAgentController.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/network/PlayerNetworkController.h"
#include "match/player/network/PlayerNetworkEntity.h"
#include "match/player/network/PlayerSynchStream.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "match/player/weapons/AmmoController.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/player/weapons/BaseShootWeapon.h"
#include "match/room/PhotonOnApplicationPauseChecker.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;
using BotAI::BaseBotAIController;
using BotAI::InGameBotsManager;

namespace {

// Two clients started by the composition root on the realtime service, in a battle-royale room:
// client 0 (the room owner) creates the bot "bot1" at the origin; the human "u1" of client 0 stands
// 5 units ahead of it.
class BotHandOverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(match.Ready());
        match.Add(2, [](size_t, Engine::World&) {
            Quillory::CatStatsRow row = Testing::MatchClients::DuelStats();
            row.ammoSlots = 3;
            row.ammoForShoot = 1;
            Testing::MatchClients::UseStats(row);
            const auto mode = [] { return GameMode::BattleRoyale; };
            PlayerConfigurator::S().defaults.currentMode = mode;
            BaseBotAIController::S().defaults.currentMode = mode;
        });
        for (size_t i = 0; i < 2; ++i)
            ASSERT_TRUE(
                match.Join(i, "bots", int32_t(i) + 1, "u" + std::to_string(i + 1)));
        Engine::World::Scope s(match.World(0).world());
        match.Client(0).Instantiate("Player", {0, 0, 5}, glm::quat(1, 0, 0, 0), {false});
        match.Client(0).InstantiateRoomObject(
            "Player", glm::vec3(0), glm::quat(1, 0, 0, 0),
            {true, std::string("bot1"), 3, std::string("Botty"), std::string("Bomber"), std::string("")});
    }
    void Assemble() {
        match.Step(4);
        for (size_t i = 0; i < 2; ++i) {
            bot[i] = match.Player(i, "bot1");
            human[i] = match.Player(i, "u1");
            ASSERT_TRUE(bot[i] && human[i]) << i;
            controller[i] = bot[i]->GetComponent<BaseBotAIController>();
            ASSERT_NE(controller[i], nullptr) << i;
        }
    }
    InGameBotsManager* Manager(size_t i) {
        Engine::World::Scope s(match.World(i).world());
        return InGameBotsManager::Instance();
    }
    // The template's movement stream on both copies of the bot; play counts as started (the test
    // runs no match controller).
    void TakeStreams() {
        for (size_t i = 0; i < 2; ++i) {
            stream[i] = bot[i]->GetComponent<PlayerSynchStream>();
            ASSERT_NE(stream[i], nullptr) << i;
            stream[i]->links.playStarted = [] { return true; };
        }
    }
    // The pause hand-over: the owner passes the role on when paused and, resumed without it, gives
    // its bots up (through the pause checker's wired links).
    bool PauseHandOver(size_t from, size_t to) {
        {
            Engine::World::Scope s(match.World(from).world());
            auto* checker = match.World(from)
                                .world()
                                .CreateGameObject("Pause")
                                ->AddComponent<PhotonOnApplicationPauseChecker>();
            checker->matchControllerExists = [] { return true; };
            checker->OnApplicationPause(true);
            checker->OnApplicationPause(false);
        }
        const int32_t owner = match.Client(to).LocalActor();
        const bool done = match.StepUntil(
            [&] {
                return match.Client(from).RoomOwnerActor() == owner && bot[to]->IsMine() &&
                       !bot[from]->IsMine();
            },
            20);
        match.Step(3);
        return done;
    }
    static BaseShootWeapon& Gun(PlayerBaseEntity& e) { return *dynamic_cast<BaseShootWeapon*>(e.Weapon()); }
    struct Shape {
        bool mine, applyRemote, viewMine, mover, body, agent;
    };
    Shape ShapeOf(size_t i) {
        Engine::World::Scope s(match.World(i).world());
        PlayerBaseEntity& e = *bot[i];
        return {e.IsMine(),
                controller[i]->NetworkEntity()->ApplyRemote(),
                e.GetComponent<Realtime::RealtimeView>()->IsMine(),
                e.characterController->enabled(),
                e.characterView->characterCollider->enabled(),
                controller[i]->NavigationAgent()->IsAgentEnabled()};
    }
    static void ExpectShape(const Shape& got, bool owner, const std::string& what) {
        EXPECT_EQ(got.mine, owner) << what;
        EXPECT_EQ(got.applyRemote, !owner) << what;
        EXPECT_EQ(got.viewMine, owner) << what;
        EXPECT_EQ(got.mover, owner) << what;
        EXPECT_EQ(got.body, !owner) << what;
    }

    PlayerBaseEntity* bot[2] = {nullptr, nullptr};
    PlayerBaseEntity* human[2] = {nullptr, nullptr};
    BaseBotAIController* controller[2] = {nullptr, nullptr};
    PlayerSynchStream* stream[2] = {nullptr, nullptr};
    // Last, so the worlds go before the fixture's records.
    Testing::MatchClients match;
};

TEST_F(BotHandOverTest, TheRoomOwnersBotIsRegisteredOnceOnEveryClientAndOnlyItsOwnerAppliesNothing) {
    Assemble();
    for (size_t i = 0; i < 2; ++i) {
        const bool owner = i == 0;
        const std::string what = owner ? "owner" : "copy";
        EXPECT_NE(dynamic_cast<BotAI::BattleRoyaleBotAIController*>(controller[i]), nullptr) << what;
        ExpectShape(ShapeOf(i), owner, what);
        // The agent waits for the match start.
        EXPECT_FALSE(ShapeOf(i).agent) << what;
        InGameBotsManager* bots = Manager(i);
        ASSERT_NE(bots, nullptr) << what;
        ASSERT_EQ(bots->BotCount(), 1u) << what;
        EXPECT_EQ(bots->Find("bot1"), controller[i]) << what;
        Engine::World::Scope s(match.World(i).world());
        EXPECT_EQ(InGameTargets::Instance()->GetBotById("bot1"), controller[i]) << what;
        // The local entity is linked both ways, has its finder and set the ammunition up.
        BotAI::BotLocalPlayerEntity* local = controller[i]->BotLocalPlayer();
        ASSERT_NE(local, nullptr) << what;
        EXPECT_EQ(local->Controller(), controller[i]) << what;
        EXPECT_NE(local->TargetFinder(), nullptr) << what;
        EXPECT_FLOAT_EQ(bot[i]->GetComponent<AmmoController>()->Capacity(), 3.0f) << what;
        EXPECT_FLOAT_EQ(controller[i]->LowHealthThreshold(), 50.0f) << what;
    }

    // A second registration under the same id, by the same or another controller, is ignored.
    Engine::World::Scope s(match.World(1).world());
    InGameBotsManager* bots = InGameBotsManager::Instance();
    EXPECT_FALSE(bots->Register(*controller[1]));
    auto* other = match.World(1).world().CreateGameObject("Other")->AddComponent<BaseBotAIController>();
    other->SetEntity(bot[1]);
    EXPECT_FALSE(bots->Register(*other));
    EXPECT_EQ(bots->BotCount(), 1u);
    EXPECT_EQ(bots->Find("bot1"), controller[1]);
}

TEST_F(BotHandOverTest, AHandOverCarriesTheStreamOnFlipsBothSidesAndShotsAndHealthKeepAgreeing) {
    Assemble();
    TakeStreams();
    ASSERT_TRUE(match.StepUntil(
        [&] { return stream[1]->LastReceivedSequence() > PlayerSynchStream::kFirstSequence + 3; }, 120));
    // What the new owner's stream holds at the moment its bot takes the bot over (its own handler
    // runs after the controller's).
    int32_t outgoingAtTakeOver = 0, receivedAtTakeOver = 0;
    match.Client(1).callbacks.roomOwnerSwitched.Add([&](const Realtime::RealtimePlayer&) {
        outgoingAtTakeOver = stream[1]->OutgoingSequence();
        receivedAtTakeOver = stream[1]->LastReceivedSequence();
    }).Detach();
    const int32_t newOwner = match.Client(1).LocalActor();
    ASSERT_TRUE(PauseHandOver(0, 1));
    EXPECT_GT(receivedAtTakeOver, PlayerSynchStream::kFirstSequence);
    EXPECT_EQ(outgoingAtTakeOver, receivedAtTakeOver)
        << "the new writer goes on from the last packet it read";
    ExpectShape(ShapeOf(0), false, "old owner");
    ExpectShape(ShapeOf(1), true, "new owner");
    EXPECT_TRUE(ShapeOf(1).agent);
    EXPECT_FALSE(ShapeOf(0).agent);
    EXPECT_EQ(bot[0]->GetComponent<Realtime::RealtimeView>()->OwnerActor(), newOwner);

    // The old owner now reads the new owner's packets, numbered on from where it stopped writing.
    ASSERT_TRUE(match.StepUntil(
        [&] { return stream[0]->LastReceivedSequence() != PlayerSynchStream::kFirstSequence; }, 60));
    EXPECT_EQ(stream[0]->LastReceivedSequence(), receivedAtTakeOver + 1);

    // The new owner's bot shoots the human: the old owner's copy replays the volley, and both
    // clients count the same damage once.
    std::vector<BaseBullet*> fired, replayed;
    Gun(*bot[1]).ShotFired.Add(
        [&](int32_t, BaseBullet* b, glm::vec3, glm::vec3, ITargetable*) { fired.push_back(b); }).Detach();
    Gun(*bot[0]).ShotFired.Add(
        [&](int32_t, BaseBullet* b, glm::vec3, glm::vec3, ITargetable*) { replayed.push_back(b); }).Detach();
    const auto allEnded = [](const std::vector<BaseBullet*>& v) {
        return std::none_of(v.begin(), v.end(), [](BaseBullet* b) { return b->IsFlying(); });
    };
    {
        Engine::World::Scope s(match.World(1).world());
        bot[1]->Weapon()->Attack(human[1]);
    }
    ASSERT_EQ(fired.size(), 6u);
    ASSERT_TRUE(
        match.StepUntil([&] { return replayed.size() == 6 && allEnded(fired) && allEnded(replayed); }, 120));
    match.Step(3);
    EXPECT_LT(human[0]->CurrentHealth(), 100.0f);
    EXPECT_FLOAT_EQ(human[0]->CurrentHealth(), human[1]->CurrentHealth());

    // The human shoots the bot: the bot's health agrees on both clients.
    std::vector<BaseBullet*> humanShots;
    Gun(*human[0]).ShotFired.Add(
        [&](int32_t, BaseBullet* b, glm::vec3, glm::vec3, ITargetable*) { humanShots.push_back(b); }).Detach();
    {
        Engine::World::Scope s(match.World(0).world());
        human[0]->transform()->SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
        human[0]->Weapon()->Attack(bot[0]);
    }
    ASSERT_FALSE(humanShots.empty());
    ASSERT_TRUE(match.StepUntil([&] { return allEnded(humanShots); }, 120));
    match.Step(3);
    EXPECT_LT(bot[1]->CurrentHealth(), 100.0f);
    EXPECT_FLOAT_EQ(bot[0]->CurrentHealth(), bot[1]->CurrentHealth());
}

TEST_F(BotHandOverTest, OnlyTheOwnersLocalEntityFiresAtItsTargetFromTheShootMoment) {
    Assemble();
    int aimed[2] = {0, 0};
    float ammoAfter[2] = {0, 0};
    for (size_t i = 0; i < 2; ++i) {
        Engine::World::Scope s(match.World(i).world());
        // A replayed attack has no target: count only the attacks aimed here.
        Gun(*bot[i]).Attacked.Add([&aimed, i, this](ITargetable* t) { aimed[i] += t == human[i]; }).Detach();
        controller[i]->SetTarget(human[i]);
        bot[i]->SetShooting(true);
        auto* ammo = bot[i]->GetComponent<AmmoController>();
        ammo->Spend(2);
        bot[i]->characterView->ShootMoment.Raise();
        ammoAfter[i] = ammo->CurrentAmmoCount();
    }
    EXPECT_EQ(aimed[0], 1) << "the owner hits its controller's target";
    EXPECT_FLOAT_EQ(ammoAfter[0], 3.0f) << "with the ammunition refilled";
    EXPECT_FALSE(bot[0]->IsInAttack());
    EXPECT_EQ(aimed[1], 0) << "the copy waits for the owner's shot";
    EXPECT_FLOAT_EQ(ammoAfter[1], 1.0f);
}

// A bot that died where nobody reported it (its owner gone before it could, this client not yet
// the owner) is reported by the client that takes it over: the others, and the room, learn it.
TEST_F(BotHandOverTest, TheNewOwnerReportsTheDeathOfABotThatDiedBeforeItTookItOver) {
    Assemble();
    {
        Engine::World::Scope s(match.World(1).world());
        bot[1]->DieFromNetwork(nullptr);
    }
    match.Step(3);
    ASSERT_TRUE(bot[1]->IsKilled());
    ASSERT_FALSE(bot[0]->IsKilled()) << "the first owner never heard of it";
    ASSERT_TRUE(PauseHandOver(0, 1));
    EXPECT_TRUE(match.StepUntil([&] { return bot[0]->IsKilled(); }, 20));
}

TEST_F(BotHandOverTest, HandedBackTheBotAndItsViewReturnToTheFirstOwner) {
    Assemble();
    ASSERT_TRUE(PauseHandOver(0, 1));
    ASSERT_TRUE(PauseHandOver(1, 0));
    ExpectShape(ShapeOf(0), true, "owner again");
    ExpectShape(ShapeOf(1), false, "copy again");
    EXPECT_EQ(bot[1]->GetComponent<Realtime::RealtimeView>()->OwnerActor(), match.Client(0).LocalActor());
    // Its volleys reach the other client again.
    size_t replayed = 0;
    Gun(*bot[1]).ShotFired.Add([&](int32_t, BaseBullet*, glm::vec3, glm::vec3, ITargetable*) { ++replayed; }).Detach();
    {
        Engine::World::Scope s(match.World(0).world());
        bot[0]->Weapon()->Attack(human[0]);
    }
    EXPECT_TRUE(match.StepUntil([&] { return replayed == 6; }, 20));
}

}  // namespace
