/*
 * Runs the combat movers frame by frame and checks where they end up, how fast they go and how
 * often their events are raised. Movers get their goal from a point getter or as a list of
 * corners; probes added to their events count the runs. The single-client tests call a mover
 * directly or through an execution, which catches and logs what the mover throws. The drone tests
 * use a world of their own with a step of 1/50 second. The network tests build the same objects on
 * two clients, execute on client 0 and compare both sides.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "../CombatFixture.h"
#include "../NetRig.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/movers/CombatAirPlaneExecution.h"
#include "combat/movers/CombatBlockerMoverByRadius.h"
#include "combat/movers/CombatDroneMover.h"
#include "combat/movers/CombatFollowTargetMover.h"
#include "combat/movers/CombatMoverByNavMeshExcecution.h"
#include "combat/movers/CombatMoverExecution.h"
#include "combat/movers/CombatMoverToTarget.h"
#include "combat/movers/CombatMoverToTargetByNavMesh.h"
#include "combat/movers/CombatMoverToTargetByPoints.h"
#include "combat/movers/CombatMultiplierSpeedExecution.h"
#include "combat/movers/CombatTrajectoryMover.h"
#include "combat/movers/ResetOnDisable.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"

using namespace CombatTesting;

namespace {

// A point that the test moves; counts its reads.
class TestPoint : public CombatTransformPointGetter {
public:
    glm::vec3 point{0};
    Engine::Transform* node = nullptr;
    int reads = 0;
    Engine::Transform* PointNode() override { return node; }
    // A node, when set, wins over the fixed point and is read anew on each call, so the getter
    // follows an object that moves.
    glm::vec3 Point() override {
        ++reads;
        return node ? node->position() : point;
    }
};

// Measures the straight-line distance over all three axes, so the tolerance limits the total error
// and not that of each axis. With the empty description, gMock words a failure from the matcher's
// name and its values.
MATCHER_P2(Near, expected, tol, "") { return glm::distance(arg, expected) <= tol; }

class MoversTest : public CombatTest {
protected:
    TestPoint* PointAt(glm::vec3 p) {
        auto* g = Add<TestPoint>("Point", nullptr);
        g->point = p;
        return g;
    }
    template <class M>
    M* Mover() {
        // Binds the mover to nothing, so the tests can drive it without an execution or a unit
        // around it.
        auto* m = Add<M>("Mover", nullptr);
        m->Bind(nullptr, nullptr);
        return m;
    }
    // Returns the probe, whose runs then tell how many times the event was raised. It must be
    // added before the move starts, or early events are missed.
    Probe* Listen(CombatEventExecution& e) {
        auto* p = Add<Probe>("Listener", nullptr);
        e.Add(p);
        return p;
    }
};

// By speed, the speed is fixed and the distance is held between 7 and 15. By time, the speed
// follows from the distance: 10 units in 0.5 seconds make 20 a second.
TEST_F(MoversTest, TrajectoryClampsTheDistanceAndSetsTheSpeedByMode) {
    struct Case {
        glm::vec3 target;
        TrajectoryMoveType type;
        float time;
        float planned;
        float speed;
    };
    const Case cases[] = {
        {{0, 0, 3}, TrajectoryMoveType::BySpeed, -1, 7, 5},     // short target: passes it
        {{0, 0, 40}, TrajectoryMoveType::BySpeed, -1, 15, 5},   // far target: 15 at most
        {{0, 5, 0}, TrajectoryMoveType::BySpeed, -1, 7, 5},     // straight above: MinDistance
        {{10, 0, 0}, TrajectoryMoveType::ByTime, 0.5f, 10, 20}, // 10 units in half a second
        {{10, 0, 0}, TrajectoryMoveType::ByTime, -1, 10, 10},   // Time -1: the sign is dropped
    };
    for (const Case& c : cases) {
        auto* m = Mover<CombatTrajectoryMover>();
        m->moveType = c.type;
        m->timeParam.defaultValue = c.time;
        Probe* passed = Listen(m->distancePassedEventExecution);
        m->MoveTo(PointAt(c.target));
        EXPECT_FLOAT_EQ(m->PlannedDistance(), c.planned) << c.target.x << "," << c.target.z;
        EXPECT_FLOAT_EQ(m->SpeedPerSecond(), c.speed);
        float out;
        ASSERT_TRUE(m->GetCombatParameterValue("ValueDamageByMaxDistanceDistance", out));
        EXPECT_FLOAT_EQ(out, 1);
        // The limit of 600 steps only keeps a mover that never arrives from hanging the test. The
        // longest flight, 15 units at 5 a second, takes about 180 frames.
        tw.StepUntil([&] { return !m->IsMoving(); }, 600);
        EXPECT_EQ(passed->runs, 1);
        // The last step may overshoot by one frame's travel.
        float flown = glm::length(glm::vec2(m->transform()->position().x, m->transform()->position().z));
        // Height is left out, since the trajectory curve may lift the mover while the planned
        // distance runs along the ground. At speed 20 a flight of 10 may end anywhere up to 10 +
        // 20 / 60, about 10.33.
        EXPECT_GE(flown, c.planned - 1e-3f);
        EXPECT_LE(flown, c.planned + c.speed / 60 + 1e-3f);
        tw.Step(3);
        EXPECT_EQ(passed->runs, 1) << "raised once";
        // Removes the finished mover at once, so the next case doesn't step it along.
        tw.world().DestroyImmediate(m->gameObject());
    }
}

TEST_F(MoversTest, TrajectoryHeightScalesOnlyUpAndStopDependsOnResetLogic) {
    auto* m = Mover<CombatTrajectoryMover>();
    m->minTargetDistance = 0;
    m->trajectoryCurveY = Curves::AnimationCurve({{0, 0}, {0.5f, 1}, {1, -1}});
    m->modifCurveYByDistance = 0.1f;
    m->MoveTo(PointAt({10, 0, 0}));
    // Both start far outside the heights the curve can give, so the first frame replaces them.
    float apex = -100, low = 100;
    while (m->IsMoving()) {
        tw.Step();
        apex = std::max(apex, m->transform()->position().y);
        low = std::min(low, m->transform()->position().y);
    }
    EXPECT_NEAR(apex, 1.0f, 0.02f) << "10 × 0.1 × 1";
    EXPECT_LT(low, -0.9f) << "negative heights are not scaled";

    for (bool reset : {true, false}) {
        auto* t = Mover<CombatTrajectoryMover>();
        t->changeResetLogic = reset;
        Probe* passed = Listen(t->distancePassedEventExecution);
        t->MoveTo(PointAt({0, 0, 10}));
        // Five frames are far too few for 10 units, so an event seen below comes from Stop and not
        // from arriving. Stop raises it only when changeResetLogic is set.
        tw.Step(5);
        t->Stop();
        tw.Step(2);
        EXPECT_EQ(passed->runs, reset ? 1 : 0);
        EXPECT_FALSE(t->IsMoving() && reset);
    }
    auto* refuse = Mover<CombatTrajectoryMover>();
    // This mover can't follow corners: it logs the call as an error and throws nothing.
    refuse->MoveByCorners({glm::vec3(1)});
    EXPECT_EQ(ErrorsContaining("Started mobing by corners, no override"), 1);
}

TEST_F(MoversTest, BlockerShortensTheWholeOffset) {
    auto* b = Make("Blocker")->AddComponent<CombatBlockerMoverByRadius>();
    b->radius = 5;
    // Without a centre the result is zero, not the offset that was passed in, and the missing link
    // is logged.
    EXPECT_EQ(b->Clamp({10, 3, 0}), glm::vec3(0)) << "no centre";
    EXPECT_EQ(ErrorsContaining("Link not setted for centerPosition"), 1);
    b->centerPosition = PointAt({0, 0, 0});
    // The factor comes from the full length, height included: sqrt(100 + 9) is about 10.44, and 5
    // / 10.44 is about 0.479, so x becomes 4.789. Without clampY the height keeps its 3, although
    // it took part in the length.
    EXPECT_THAT(b->Clamp({10, 3, 0}), Near(glm::vec3(4.789f, 3, 0), 1e-3f));
    b->clampY = true;
    // With clampY the height is scaled by the same factor: 3 × 0.479 is about 1.437.
    EXPECT_THAT(b->Clamp({10, 3, 0}), Near(glm::vec3(4.789f, 1.437f, 0), 1e-3f));
    // The length, about 1.73, is within the radius, so the offset comes back unchanged.
    EXPECT_EQ(b->Clamp({1, 1, 1}), glm::vec3(1));

    // A mover with the blocker never leaves the circle.
    auto* m = Mover<CombatMoverToTarget>();
    b->clampY = false;
    m->blockerMoverByRadius = b;
    m->MoveTo(PointAt({20, 0, 0}));
    // Two seconds are more than enough to reach the edge, so the mover must be held at 5 on its
    // way to 20.
    tw.Step(120);
    EXPECT_THAT(m->transform()->position(), Near(glm::vec3(5, 0, 0), 1e-3f));
}

TEST_F(MoversTest, ToTargetArrivesSnapsAndKeepsRaising) {
    auto* m = Mover<CombatMoverToTarget>();
    Probe* reached = Listen(m->targetReachedEventExecution);
    // The target is nearer than one frame's travel, so the mover lands exactly on it and doesn't
    // fly past.
    m->MoveTo(PointAt({0.1f, 0, 0}));
    tw.Step();
    EXPECT_THAT(m->transform()->position(), Near(glm::vec3(0.1f, 0, 0), 1e-5f));
    EXPECT_EQ(reached->runs, 1);
    tw.Step(2);
    EXPECT_EQ(reached->runs, 3) << "the mover does not stop itself";
    m->Stop();
    tw.Step();
    // After Stop the count stays as it was; until then the event comes again in each frame spent
    // at the target. A listener that should act once has to stop the mover.
    EXPECT_EQ(reached->runs, 3);

    auto* far = Mover<CombatMoverToTarget>();
    // The target, 25 units away, is beyond maxDistance. The mover jumps onto it in a single frame,
    // and that jump doesn't raise the reached event.
    far->maxDistance = 20;
    Probe* farReached = Listen(far->targetReachedEventExecution);
    far->MoveTo(PointAt({25, 0, 0}));
    tw.Step();
    EXPECT_EQ(far->transform()->position(), glm::vec3(25, 0, 0));
    EXPECT_EQ(farReached->runs, 0);

    auto* ring = Mover<CombatMoverToTarget>();
    ring->targetInRadiusForStop = 3;
    ring->MoveTo(PointAt({10, 0, 0}));
    tw.Step(120);
    // It stops 3 units short of 10, which is 7. The tolerance is one frame's travel at 8 units a
    // second, as the radius is crossed somewhere within a frame.
    EXPECT_NEAR(ring->transform()->position().x, 7, 8.0f / 60 + 1e-3f);
}

TEST_F(MoversTest, NavMeshMoverSteersForTheSecondCornerOnly) {
    auto* m = Mover<CombatMoverToTargetByNavMesh>();
    m->moveSpeed.defaultValue = 1;
    m->MoveByCorners({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    EXPECT_FALSE(m->IsStopped());
    // Sixty frames at 1 unit a second carry it 1 unit along z. Any x would mean that it steers for
    // the third corner.
    tw.Step(60);
    glm::vec3 p = m->transform()->position();
    EXPECT_NEAR(p.x, 0, 1e-3f) << "flies toward B, not C";
    EXPECT_NEAR(p.z, 1, 0.05f);
    m->MoveByCorners({{0, 0, 0}});
    EXPECT_TRUE(m->IsStopped()) << "one point is no path";

    // The path execution hands a computed path to the mover.
    auto* floor = Make("Floor")->AddComponent<Engine::BoxCollider>();
    floor->SetSize({40, 1, 40});
    // The box is 1 high, so a centre at -0.5 puts its top, the walkable surface, at height 0.
    floor->transform()->SetPosition({0, -0.5f, 0});
    ASSERT_TRUE(Engine::AI::NavMesh::BuildFromScene());
    auto* onMesh = Mover<CombatMoverToTargetByNavMesh>();
    auto* ex = Add<CombatMoverByNavMeshExcecution>("Path", nullptr);
    ex->mover = onMesh;
    ex->targetTransformPointGetter = PointAt({8, 0, 8});
    ex->Execute(nullptr, nullptr);
    EXPECT_FALSE(onMesh->IsStopped());
    // On an open floor the path is a straight line, so its second corner is already the goal. The
    // wide tolerance leaves room for the mesh not matching the point exactly.
    EXPECT_THAT(onMesh->NextWaypoint(), Near(glm::vec3(8, 0, 8), 0.5f));
    // Stopping the execution also stops the mover it started.
    ex->Stop();
    EXPECT_TRUE(onMesh->IsStopped());
}

TEST_F(MoversTest, ByPointsVisitsInOrderAtFlyingHeight) {
    auto* m = Mover<CombatMoverToTargetByPoints>();
    Probe* reached = Listen(m->targetReachedEventExecution);
    std::vector<glm::vec3> visited;
    m->MoveByCorners({{2, 0, 0}, {2, 0, 2}, {0, 0, 2}});
    size_t last = m->Index();
    // Notes the position each time the index moves on. Reaching the last corner raises the event
    // without a further change of index, so three corners give two entries. The frame limit ends
    // the loop if the event never comes.
    for (int i = 0; i < 120 && reached->runs == 0; ++i) {
        tw.Step();
        if (m->Index() != last) {
            visited.push_back(m->transform()->position());
            last = m->Index();
        }
    }
    ASSERT_EQ(visited.size(), 2u);
    // The corners lie at height 0, and the mover adds its flying height of 0.65 to each of them.
    EXPECT_THAT(visited[0], Near(glm::vec3(2, 0.65f, 0), 1e-3f));
    EXPECT_THAT(visited[1], Near(glm::vec3(2, 0.65f, 2), 1e-3f));
    EXPECT_THAT(m->transform()->position(), Near(glm::vec3(0, 0.65f, 2), 1e-3f));

    auto* skip = Mover<CombatMoverToTargetByPoints>();
    skip->skipFirstPoint = true;
    skip->useTestLogicPoint = true;
    // The second point is about 0.82 away with the flying height counted in (0.5 along z, 0.65
    // up). No frame is run before the check, so the jump must happen inside this call.
    skip->MoveByCorners({{-5, 0, 0}, {0, 0, 0.5f}});
    // Within 1 unit: it jumps onto the second point at once, never toward the first.
    EXPECT_THAT(skip->transform()->position(), Near(glm::vec3(0, 0.65f, 0.5f), 1e-3f));
}

TEST_F(MoversTest, FollowMoverIsRefusedThroughTheExecution) {
    auto* m = Mover<CombatFollowTargetMover>();
    auto* ex = Add<CombatMoverExecution>("Move", nullptr);
    ex->mover = m;
    ex->targetTransformPointGetter = PointAt({1, 0, 0});
    ex->Execute(nullptr, nullptr);
    // The mover throws on this call; the execution catches it and logs it, so nothing reaches the
    // caller.
    EXPECT_EQ(ErrorsContaining("Exception on executing: "), 1);
    auto* none = Add<CombatMoverExecution>("Empty", nullptr);
    none->Execute(nullptr, nullptr);
    EXPECT_EQ(ErrorsContaining("Missed mover!"), 1);
}

TEST_F(MoversTest, MultiplierDividesDelaysUntilTheObjectIsDisabled) {
    auto* delayed = Add<Probe>("Delayed", nullptr);
    delayed->SetExecutingDelay(1);
    auto* holder = Make("Holder");
    auto* m = holder->AddComponent<CombatMultiplierSpeedExecution>();
    m->currentSpeedMultiplier = 2;
    m->combatExecutionsWithDelay.emplace_back(delayed);
    holder->AddComponent<ResetOnDisable>()->combatMultiplierSpeedExecution = m;
    m->Execute(nullptr, nullptr);
    // The delay of 1 second is divided by the multiplier of 2. Disabling the holder must give back
    // the full second, which ResetOnDisable does through its link to the multiplier.
    EXPECT_FLOAT_EQ(delayed->ExecutingDelay(), 0.5f);
    holder->SetActive(false);
    EXPECT_FLOAT_EQ(delayed->ExecutingDelay(), 1);
}

class DroneTest : public ::testing::Test {
protected:
    Testing::TestWorld tw{1.0 / 50};
    CombatDroneMover* Drone(const std::string& name, Engine::Transform* target = nullptr) {
        auto* go = tw.world().CreateGameObject(name);
        auto* d = go->AddComponent<CombatDroneMover>();
        // The drone moves its own object and turns a child, so the rotation of the body doesn't
        // affect the transform that flies.
        d->movingTransform = go->transform();
        d->rotateMain = tw.world().CreateGameObject(name + "Body", go->transform())->transform();
        d->maxSpeed = 10;
        (void)target;
        return d;
    }
    TestPoint* Node(glm::vec3 p) {
        auto* go = tw.world().CreateGameObject("Target");
        go->transform()->SetPosition(p);
        // The getter sits on the object it points at, so the drone receives a real transform and
        // not just a position.
        auto* g = go->AddComponent<TestPoint>();
        g->node = go->transform();
        return g;
    }
};

TEST_F(DroneTest, StartTakesOverTheListedDronesVelocity) {
    auto* a = Drone("A");
    auto* b = Drone("B");
    a->SetDirectionSpeed({2, 0, 0});
    b->SetDirectionSpeed({0, 0, 3});
    auto* c = Drone("C");
    c->_combatDroneMovers = {a, b};
    c->speedUpTime = 1000;  // keep the handed-over velocity nearly unchanged for a frame
    c->MoveTo(Node({0, 2, 50}));
    // The velocities of the listed drones are added up, (2, 0, 0) + (0, 0, 3), and each of them is
    // left at zero: the motion is handed over, not copied.
    EXPECT_EQ(c->DirectionSpeed(), glm::vec3(2, 0, 3));
    EXPECT_EQ(a->DirectionSpeed(), glm::vec3(0));
    EXPECT_EQ(b->DirectionSpeed(), glm::vec3(0));

    // Retargeting a flying drone keeps its velocity and restarts the acceleration time.
    tw.Step(10);
    glm::vec3 v = c->DirectionSpeed();
    c->MoveTo(Node({50, 2, 0}));
    EXPECT_EQ(c->DirectionSpeed(), v);
    // No step has run since the second MoveTo, so the time was set back and the call itself
    // counted one frame of 1/50 second. Without the restart it would include the ten steps above.
    EXPECT_FLOAT_EQ(c->Elapsed(), 1.0f / 50);
}

TEST_F(DroneTest, InsideTheRadiusItBrakesOnePercentPerFrameOrHalts) {
    for (bool stabilise : {true, false}) {
        auto* d = Drone("D");
        // The target is about 10 units away, so the drone is inside the radius from its first
        // frame.
        d->radiusBlockFlyInTarget = 100;
        d->flyStabilizationNearTarget = stabilise;
        d->speedUpTime = 1;
        d->maxSpeed = 0;  // the desired velocity is zero, the blend keeps what it has at elapsed 0
        d->MoveTo(Node({0, 2, 10}));
        // Set after MoveTo, so the start can't change it. One frame then leaves 5 × 0.99 = 4.95
        // with stabilisation. Without it the velocity stays at 5, but the drone doesn't move over
        // the ground.
        d->SetDirectionSpeed({0, 0, 5});
        glm::vec3 before = d->transform()->position();
        tw.Step();
        EXPECT_TRUE(d->InRadius());
        if (stabilise) {
            EXPECT_NEAR(glm::length(d->DirectionSpeed()), 5 * 0.99f, 1e-4f);
        } else {
            EXPECT_EQ(d->DirectionSpeed(), glm::vec3(0, 0, 5));
            EXPECT_EQ(glm::vec2(d->transform()->position().x, d->transform()->position().z),
                      glm::vec2(before.x, before.z))
                << "halts at once";
        }
        tw.world().DestroyImmediate(d->gameObject());
    }
}

// A getter that gives a new point on every read, as a random one does.
class ShiftingPoint : public CombatTransformPointGetter {
public:
    std::vector<glm::vec3> points;
    size_t reads = 0;
    Engine::Transform* PointNode() override { return nullptr; }
    // Reads past the end repeat the last point: with two points, the first read gives the first
    // and every later one the second. The list must hold at least one point, since size() - 1
    // would wrap around on an empty one.
    glm::vec3 Point() override { return points[std::min(reads++, points.size() - 1)]; }
};

// The synchronised mover: the owner reads its getter once and both clients fly to the point it
// sent, a stopped by-points mover included; the airplane event runs once on each client.
TEST(MoversNetworkTest, MoverAndAirplaneBetweenTwoClients) {
    NetRig net;
    net.Start([](Engine::GameObject* root) {
        auto* mover = AddChild<CombatMoverToTargetByPoints>(root, "Mover");
        auto* target = AddChild<ShiftingPoint>(root, "Target");
        // The two points lie on opposite sides, so a second read on either client would send a
        // mover the wrong way and show up in its final position.
        target->points = {{3, 0, 4}, {-3, 0, -4}};
        auto* ex = AddChild<CombatMoverExecution>(root, "Move", 7);
        ex->Reset();
        ex->mover = mover;
        ex->targetTransformPointGetter = target;
        auto* plane = AddChild<CombatAirPlaneExecution>(root, "Plane", 8);
        plane->synchRule = CombatExcecutionNetworkRule::Synch;
        auto* probe = AddChild<Probe>(root, "Heard");
        plane->eventExecutions.Add(probe);
    });
    net.rig.Step(2);
    // After Reset the rule is Local. It is switched to Synch on both clients before anything is
    // executed.
    for (size_t i = 0; i < 2; ++i) ASSERT_EQ(net.Find<CombatMoverExecution>(i, "Move")->synchRule, CombatExcecutionNetworkRule::Local);
    for (size_t i = 0; i < 2; ++i) {
        net.Find<CombatMoverExecution>(i, "Move")->synchRule = CombatExcecutionNetworkRule::Synch;
        ASSERT_TRUE(net.Find<CombatMoverToTargetByPoints>(i, "Mover")->IsStopped());
    }
    // Only client 0 executes. Whatever client 1 does below comes from the calls it received.
    net.On(0, [&] {
        net.Find<CombatMoverExecution>(0, "Move")->Execute(nullptr, nullptr);
        net.Find<CombatAirPlaneExecution>(0, "Plane")->Execute(nullptr, nullptr);
    });
    net.rig.Step(60);
    EXPECT_EQ(net.Find<ShiftingPoint>(0, "Target")->reads, 1u);
    EXPECT_EQ(net.Find<ShiftingPoint>(1, "Target")->reads, 0u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_THAT(net.Find<CombatMoverToTargetByPoints>(i, "Mover")->transform()->position(),
                    Near(glm::vec3(3, 0.65f, 4), 1e-3f))
            << i;
        EXPECT_EQ(net.Find<Probe>(i, "Heard")->runs, 1) << i;
    }
    // With isMineDontStart only the other client hears it.
    net.On(0, [&] {
        net.Find<CombatAirPlaneExecution>(0, "Plane")->isMineDontStart = true;
        net.Find<CombatAirPlaneExecution>(0, "Plane")->Execute(nullptr, nullptr);
    });
    net.rig.Step(3);
    // The counts go on from the first run: client 0 stays at 1, and client 1 goes from 1 to 2.
    EXPECT_EQ(net.Find<Probe>(0, "Heard")->runs, 1);
    EXPECT_EQ(net.Find<Probe>(1, "Heard")->runs, 2);
}

// A receiving mover that throws (the follow kind refuses every operation) is logged and
// dropped on the receiver, which still takes the next call.
TEST(MoversNetworkTest, AThrowingReceiverIsLoggedAndDropped) {
    NetRig net;
    net.Start([](Engine::GameObject* root) {
        auto* follow = AddChild<CombatFollowTargetMover>(root, "Follow");
        auto* points = AddChild<CombatMoverToTargetByPoints>(root, "Points");
        auto* target = AddChild<TestPoint>(root, "Target");
        target->point = {2, 0, 0};
        auto* bad = AddChild<CombatMoverExecution>(root, "Bad", 7);
        bad->mover = follow;
        bad->targetTransformPointGetter = target;
        auto* good = AddChild<CombatMoverExecution>(root, "Good", 8);
        good->mover = points;
        good->targetTransformPointGetter = target;
        bad->synchRule = good->synchRule = CombatExcecutionNetworkRule::Synch;
    });
    // The refused call goes out first, so the good one reaching its point shows that the receiver
    // carried on after the error.
    net.On(0, [&] {
        net.Find<CombatMoverExecution>(0, "Bad")->Execute(nullptr, nullptr);
        net.Find<CombatMoverExecution>(0, "Good")->Execute(nullptr, nullptr);
    });
    net.rig.Step(30);
    int dropped = 0;
    for (const auto& l : net.rig.World(1).Lines(Engine::LogType::Error)) {
        // Both texts must stand in the same line, which ties the refusal to execution 7. Each
        // matching line adds 1.
        dropped += l.find("call for execution 7 dropped") != std::string::npos &&
                   l.find("MoveByCorners is not implemented") != std::string::npos;
    }
    EXPECT_EQ(dropped, 1);
    EXPECT_THAT(net.Find<CombatMoverToTargetByPoints>(1, "Points")->transform()->position(),
                Near(glm::vec3(2, 0.65f, 0), 1e-3f));
}

// Started by MoveTo, a stopped by-points mover runs, as it does when started by one corner.
TEST_F(MoversTest, ByPointsMoveToStartsAStoppedMover) {
    auto* m = Mover<CombatMoverToTargetByPoints>();
    // Stopped on purpose, so that MoveTo itself has to set it going again.
    m->Stop();
    m->MoveTo(PointAt({1, 0, 1}));
    EXPECT_FALSE(m->IsStopped());
    tw.Step(60);
    EXPECT_THAT(m->transform()->position(), Near(glm::vec3(1, 0.65f, 1), 1e-3f));
}

}  // namespace
