/*
 * Checks the navigation wrapper and the move point that leads a walking bot, on a navigation mesh
 * built from two boxes. The wrapper tests let the world step an agent along its path and read
 * arrival, reachability and measured speed. The move point tests call FollowStep by hand with
 * chosen times, which makes each pointer step exact. The second fixture builds on the first,
 * because the bot needs the finished mesh before its agent is enabled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "bots/BaseBotAIController.h"
#include "bots/BotMoveToPoint.h"
#include "bots/NavMeshAgentController.h"
#include "core/tools/SeededRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "support/TestWorld.h"

using namespace BotAI;
using Engine::GameObject;
using State = BaseBotAIController::ControllerState;

namespace {

void Box(const char* name, glm::vec3 pos, glm::vec3 size) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->AddComponent<Engine::BoxCollider>()->SetSize(size);
}

// A 20 x 20 floor (top at y = 0) with an unreachable 2 m platform in one corner.
class BotNavigationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed seed makes the random sectors and offsets the same in each run.
        w.world().Get<Core::SeededRandom>() = Core::SeededRandom(11);
        // A box is placed by its centre: half a unit down with a height of 1 puts the top at y =
        // 0. The platform, centred at y = 1 with a height of 2, reaches from 0 to 2.
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        Box("Platform", {-7, 1, 7}, {3, 2, 3});
        // Reads the boxes of the scene, so it has to follow them.
        ASSERT_TRUE(Engine::AI::NavMesh::BuildFromScene());
    }
    Testing::TestWorld w;
};

}  // namespace

TEST_F(BotNavigationTest, TheWrapperFixesTheAgentAndReportsArrivalPathsAndDistances) {
    auto* go = GameObject::Create("Bot");
    go->transform()->SetPosition({0, 0, -5});
    auto* nav = go->AddComponent<NavMeshAgentController>();
    nav->Init(*go);
    const Engine::AI::NavMeshAgent* agent = nav->Agent();
    ASSERT_NE(agent, nullptr);
    EXPECT_FALSE(agent->enabled());
    EXPECT_FALSE(agent->updateRotation);
    EXPECT_EQ(agent->angularSpeed, 0.0f);
    EXPECT_EQ(agent->obstacleAvoidanceType, Engine::AI::ObstacleAvoidanceType::NoObstacleAvoidance);
    EXPECT_EQ(nav->StoppingDistance(), 0.5f);

    // Switched off: nothing remaining, never arrived, destinations ignored.
    nav->SetDestination({0, 0, 5});
    EXPECT_EQ(nav->RemainingDistance(), 0.0f);
    EXPECT_FALSE(nav->HasArrived());
    EXPECT_FALSE(nav->PathPending());

    nav->EnableAgent();
    // Replaces the default of 0.5, so the bot has to come to the point itself and the tolerance of
    // 0.15 below can hold.
    nav->SetStoppingDistance(0);
    nav->SetDestination({0, 0, 5});
    // The path is worked out in the next world step. Until then the distance reads 0, which would
    // look like an arrival if the pending flag were not considered.
    EXPECT_TRUE(nav->PathPending());
    EXPECT_EQ(nav->RemainingDistance(), 0.0f);
    EXPECT_FALSE(nav->HasArrived()) << "a pending path has not arrived, whatever the distance";
    w.Step();
    EXPECT_TRUE(nav->HasPath());
    EXPECT_NEAR(nav->RemainingDistance(), 10.0f, 0.2f);
    EXPECT_FALSE(nav->HasArrived());
    ASSERT_TRUE(w.StepUntil([&] { return nav->HasArrived(); }, 400));
    EXPECT_NEAR(glm::distance(go->transform()->position(), glm::vec3(0, 0, 5)), 0.0f, 0.15f);
    EXPECT_FALSE(nav->IsPathPartial());
    EXPECT_FALSE(nav->PathIncomplete());

    // An unreachable point: a partial path, not reachable; a reachable one is.
    EXPECT_FALSE(nav->CanReach({-7, 2, 7}));
    EXPECT_TRUE(nav->CanReach({5, 0, 5}));
    // Unlike SetDestination, this gives a path at once, so it can be checked without a step.
    nav->SetPathTo({-7, 2, 7});
    EXPECT_TRUE(nav->IsPathPartial());
    EXPECT_TRUE(nav->PathIncomplete());
    nav->Stop();
    EXPECT_FALSE(nav->HasPath());
    EXPECT_FALSE(nav->Triangulation().empty());

    nav->DisableAgent();
    EXPECT_EQ(nav->RemainingDistance(), 0.0f);
    EXPECT_FALSE(nav->HasArrived());
    EXPECT_FALSE(nav->CanReach({5, 0, 5}));
}

TEST_F(BotNavigationTest, MeasuredVelocityFollowsTheMovementAndAFrameOfNoTimeKeepsIt) {
    auto* go = GameObject::Create("Bot");
    auto* nav = go->AddComponent<NavMeshAgentController>();
    nav->Init(*go);
    // The first step records the starting position that the next measurement is taken from.
    w.Step();
    EXPECT_FALSE(nav->IsMoving());
    go->transform()->SetPosition({1, 0, 0});
    w.Step();
    // One unit within a frame of 1/60 s is 60 units a second.
    EXPECT_NEAR(nav->MeasuredVelocity().x, 60.0f, 0.5f);
    EXPECT_TRUE(nav->IsMoving());
    w.clock().SetStep(0);
    go->transform()->SetPosition({2, 0, 0});
    w.Step();
    EXPECT_NEAR(nav->MeasuredVelocity().x, 60.0f, 0.5f) << "no division by a zero frame time";
    // The position is still recorded in a frame of no time. Otherwise the next normal frame would
    // count the jump from 1 to 2 as movement.
    EXPECT_EQ(nav->LastPosition(), glm::vec3(2, 0, 0));
    w.clock().SetStep(1.0 / 60.0);
    w.Step();
    EXPECT_FALSE(nav->IsMoving());
}

namespace {

class Bot : public BaseBotAIController {};

// A bot controller with its navigation agent on, and a move point whose pointer is its own object.
class BotMoveToPointTest : public BotNavigationTest {
  protected:
    void SetUp() override {
        BotNavigationTest::SetUp();
        body = GameObject::Create("Bot");
        body->transform()->SetPosition({0, 0, -5});
        bot = body->AddComponent<Bot>();
        bot->Init();
        // Enabled after Init, which leaves the agent switched off.
        bot->NavigationAgent()->EnableAgent();
        auto* marker = GameObject::Create("MovePoint");
        point = marker->AddComponent<BotMoveToPoint>();
        point->pointToMoveTransform = GameObject::Create("Pointer")->transform();
        point->Init(*body, *bot);
        point->SnapPointerToBot();
    }
    glm::vec3 Pointer() const { return point->pointToMoveTransform->position(); }

    GameObject* body = nullptr;
    Bot* bot = nullptr;
    BotMoveToPoint* point = nullptr;
};

}  // namespace

TEST_F(BotMoveToPointTest, SixSectorsSpanTheFanAndTheWalkStaysInside) {
    ASSERT_EQ(point->AngleSectors.size(), 6u);
    EXPECT_FLOAT_EQ(point->AngleSectors.front().fromAngle, -20.0f);
    EXPECT_FLOAT_EQ(point->AngleSectors.back().toAngle, 20.0f);
    for (const auto& s : point->AngleSectors) EXPECT_NEAR(s.toAngle - s.fromAngle, 40.0f / 6.0f, 1e-4f);
    std::set<int32_t> fromFirst, fromLast;
    // From a border sector the walk either stays or moves one inward. With 200 draws, both
    // outcomes are sure to turn up in practice.
    for (int i = 0; i < 200; ++i) {
        point->CurrentSector = 0;
        point->NextSector();
        fromFirst.insert(point->CurrentSector);
        point->CurrentSector = 5;
        point->NextSector();
        fromLast.insert(point->CurrentSector);
    }
    // Below 0 turns to sector 1, past the last to sector 4.
    EXPECT_EQ(fromFirst, (std::set<int32_t>{0, 1}));
    EXPECT_EQ(fromLast, (std::set<int32_t>{4, 5}));
}

TEST_F(BotMoveToPointTest, ThePointerLeadsTheBotAtTheNearOrFarSpeed) {
    bot->ApplyState(State::Walking);
    point->SetFlag(false);
    // The height of 3 is dropped, leaving the destination on the floor.
    point->SetDestination(false, {0, 3, 5});
    EXPECT_EQ(point->Destination(), glm::vec3(0, 0, 5));
    point->FollowStep(0.1f, 0);
    // Without random angles: on the straight line, r = 3 units ahead.
    EXPECT_NEAR(glm::distance(point->TargetPoint, glm::vec3(0, 0, -2)), 0.0f, 0.05f);
    EXPECT_FALSE(point->NeedNewTarget);
    EXPECT_NEAR(glm::distance(Pointer(), glm::vec3(0, 0, -5)), 0.2f, 0.01f) << "near: 2 units a second";

    // Far behind its target (beyond r squared): 4 units a second.
    point->pointToMoveTransform->SetPosition({6, 0, -9});
    // The pointer at (6, -9) and the target at (0, -2) are 36 + 49 = 85 apart squared, far above
    // 9, so the faster speed applies: 4 units a second for 0.1 s is 0.4.
    point->FollowStep(0.1f, 0);
    EXPECT_NEAR(glm::distance(Pointer(), glm::vec3(6, 0, -9)), 0.4f, 0.01f);

    // The bot near its target asks for a new one; near the destination the target is the destination.
    body->transform()->SetPosition({0, 0, -2.5f});
    // The bot stands at z = -2.5, half a unit short of its target at z = -2.
    point->FollowStep(0.1f, 0);
    EXPECT_TRUE(point->NeedNewTarget);
    body->transform()->SetPosition({0, 0, 3});
    // Just 2 units are left to the destination, less than the usual lead of 3, so the target does
    // not overshoot it.
    point->FollowStep(0.1f, 0);
    EXPECT_EQ(point->TargetPoint, glm::vec3(0, 0, 5));

    // With random angles the target stays r ahead, inside the fan.
    point->SetFlag(true);
    body->transform()->SetPosition({0, 0, -5});
    for (int i = 0; i < 20; ++i) {
        // Forces a fresh draw in each pass, while the step of no time keeps the pointer where it
        // is.
        point->NeedNewTarget = true;
        point->FollowStep(0.0f, 0);
        const glm::vec3 d = point->TargetPoint - glm::vec3(0, 0, -5);
        EXPECT_NEAR(glm::length(d), 3.0f, 0.05f);
        // The destination lies straight along z from the bot, so this heading is the deviation
        // from the direct line.
        EXPECT_LE(std::abs(glm::degrees(std::atan2(d.x, d.z))), 20.0f + 1e-3f);
    }
}

TEST_F(BotMoveToPointTest, StandingSnapsThePointerAndWanderingStrollsAroundTheDestination) {
    point->SetDestination(false, {4, 0, 4});
    bot->ApplyState(State::Shooting);
    point->pointToMoveTransform->SetPosition({3, 0, 3});
    point->FollowStep(0.1f, 0);
    EXPECT_EQ(Pointer(), glm::vec3(0, 0, -5)) << "not walking: the pointer sits on the bot";

    point->SetWandering(true);
    point->pointToMoveTransform->SetPosition({4, 0, 4});
    // Two seconds of strolling at 60 frames a second, during which the pointer stays within one
    // unit of the destination.
    for (int i = 0; i < 120; ++i) {
        point->FollowStep(1.0f / 60.0f, static_cast<float>(i) / 60.0f);
        EXPECT_LE(glm::distance(Pointer(), glm::vec3(4, 0, 4)), 1.0f + 1e-3f);
    }
    EXPECT_NE(Pointer(), glm::vec3(4, 0, 4));
    point->SetWandering(false);
    EXPECT_EQ(Pointer(), glm::vec3(0, 0, -5)) << "wandering off snaps the pointer to the bot";
}

TEST_F(BotMoveToPointTest, ARandomisedDestinationNeverLeavesTheMesh) {
    // A corner of the floor: many offsets fall off it.
    for (int i = 0; i < 60; ++i) {
        // The floor ends at 10, so just 0.2 units are left on two sides. An offset that falls off
        // the mesh gives back the given point, with its height dropped.
        const glm::vec3 placed = point->SetDestination(true, {9.8f, 2, 9.8f});
        EXPECT_EQ(placed.y, 0.0f);
        EXPECT_TRUE(placed == glm::vec3(9.8f, 0, 9.8f) || bot->NavigationAgent()->CanReach(placed)) << i;
        EXPECT_TRUE(point->NeedNewTarget);
    }
}
