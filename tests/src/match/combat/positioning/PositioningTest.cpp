#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "../../player/entity/PlayerRig.h"
#include "combat/CombatTransformPointGetter.h"
#include "match/combat/positioning/CombatBlockJoystickRotationExecution.h"
#include "match/combat/positioning/CombatRepositionToTransformPointExecution.h"
#include "match/combat/positioning/CombatRotateToTargetExecution.h"
#include "match/combat/positioning/CombatRotationExecution.h"
#include "match/combat/positioning/CombatSetParentExecution.h"
#include "match/combat/positioning/CombatSetRotationMethodExecution.h"

using namespace CombatConstructionSystem;
using Quillory::Match::PlayerBaseEntity;
using Testing::PlayerRig;

namespace {

class NodePoint : public CombatTransformPointGetter {
  public:
    Engine::Transform* node = nullptr;
    glm::vec3 point{0};
    Engine::Transform* PointNode() override { return node; }
    glm::vec3 Point() override { return point; }
};

MATCHER_P(NearVec, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

// Client 0 holds its local player (actor 1), a remote copy of actor 2 and a bot; the scene-node
// executions run in the same world. Frames are 1/60 s.
class PositioningTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rig.localParts = true;
        ASSERT_TRUE(rig.Join(0, 1, "me"));
        ASSERT_TRUE(rig.Join(1, 2, "you"));
        rig.Spawn(0, {0, 0, 0});
        rig.Spawn(1, {0, 0, 6});
        rig.Spawn(0, {5, 0, 0}, {true, std::string("b1"), int32_t(2), std::string("b1")});
        rig.hub.Step(4);
        scope.emplace(rig.hub.World(0).world());
        controller = rig.ClientState(0).controller;
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override { scope.reset(); }
    Engine::GameObject* Make(const std::string& name, Engine::Transform* parent = nullptr) {
        return Engine::World::Current().CreateGameObject(name, parent);
    }
    template <class T>
    T* Exec(CombatUnit* unit = nullptr) {
        T* e = Make("Exec")->AddComponent<T>();
        e->Bind(unit, nullptr);
        return e;
    }
    int Errors(const std::string& part) {
        return rig.hub.World(0).CountContaining(Engine::LogType::Error, part);
    }

    PlayerRig rig{2};
    std::optional<Engine::World::Scope> scope;
    Quillory::Match::PlayerController* controller = nullptr;
};

TEST_F(PositioningTest, SpinningTurnsAboutTheOwnAxesUntilTheReset) {
    Engine::GameObject* go = Make("Spinner");
    // Tilted about x first: the spin is about the node's own up, not the world's.
    const glm::quat tilt = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    go->transform()->SetRotation(tilt);
    auto* e = Exec<CombatRotationExecution>();
    e->transformForRotation = go->transform();
    e->rotationSpeed = {0, 90, 0};
    e->needResetRotation = true;
    e->Execute(nullptr, nullptr);
    rig.hub.Step(60);
    const glm::quat expected = tilt * glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    EXPECT_NEAR(std::abs(glm::dot(go->transform()->rotation(), expected)), 1, 1e-4);
    e->Stop();
    EXPECT_NEAR(std::abs(glm::dot(go->transform()->rotation(), glm::quat(1, 0, 0, 0))), 1, 1e-6) << "reset";
    rig.hub.Step(10);
    EXPECT_NEAR(std::abs(glm::dot(go->transform()->rotation(), glm::quat(1, 0, 0, 0))), 1, 1e-6) << "stopped";

    auto* missing = Exec<CombatRotationExecution>();
    missing->Execute(nullptr, nullptr);
    EXPECT_EQ(Errors("transformForRotation equals null!"), 1);
    EXPECT_FALSE(missing->IsRotating());
}

TEST_F(PositioningTest, TurningTowardAPointMovesTheForwardByLengthAndStaysLevel) {
    struct Case {
        glm::vec3 nodeAt;
        bool withTargetNode;
        glm::vec3 expectedForward;
    } cases[] = {
        {{0, 0, 0}, true, {1, 0, 0}},    // target node at (10, 4, 0): height ignored
        {{0, 0, -5}, false, {0, 0, 1}},  // no node: the world origin, straight ahead already
        {{5, 0, 0}, false, {-1, 0, 0}},  // no node: turns back toward the origin
    };
    Engine::GameObject* target = Make("Target");
    target->transform()->SetPosition({10, 4, 0});
    for (const Case& c : cases) {
        Engine::GameObject* go = Make("Turner");
        go->transform()->SetPosition(c.nodeAt);
        auto* getter = Make("Getter")->AddComponent<NodePoint>();
        getter->node = c.withTargetNode ? target->transform() : nullptr;
        getter->point = {-100, 0, 0};  // the computed point is not used
        auto* e = Exec<CombatRotateToTargetExecution>();
        e->transformForRotation = go->transform();
        e->_pointGetter = getter;
        e->rotationSpeed = 3;
        e->Execute(nullptr, nullptr);
        // One step at once: at most 3/60 of length.
        const glm::vec3 f0 = go->transform()->forward();
        EXPECT_NEAR(glm::distance(f0, glm::vec3(0, 0, 1)),
                    c.expectedForward == glm::vec3(0, 0, 1) ? 0 : 0.05f, 1e-3);
        // The forward steps toward the unnormalised offset and is renormalised: it closes in
        // geometrically, within 0.3 degrees after two seconds.
        rig.hub.Step(120);
        const glm::vec3 f = go->transform()->forward();
        EXPECT_GT(glm::dot(f, c.expectedForward), 0.99998f) << c.nodeAt.x << " " << c.withTargetNode;
        EXPECT_NEAR(f.y, 0, 1e-5);
        e->Stop();
        EXPECT_FALSE(e->IsRotating());
    }
}

TEST_F(PositioningTest, TurningFlagsFollowTheLocalPlayerOnly) {
    PlayerBaseEntity* me = &rig.Of(0, 1);
    PlayerBaseEntity* you = &rig.Of(0, 2);
    PlayerBaseEntity* bot = &rig.Bot(0, "b1");
    ASSERT_TRUE(me->IsLocalPlayer());

    // A reset before any run does nothing, even when the flags are on for another reason.
    controller->constantRateRotation = true;
    controller->rotationBlocked = true;
    Exec<CombatSetRotationMethodExecution>(me)->Stop();
    Exec<CombatBlockJoystickRotationExecution>(me)->Stop();
    EXPECT_TRUE(controller->constantRateRotation);
    EXPECT_TRUE(controller->rotationBlocked);
    controller->constantRateRotation = false;
    controller->rotationBlocked = false;

    // On a remote player's or a bot's unit: neither the body nor the reset changes anything, even
    // when the bot's object carries a local entity that leads to a controller.
    auto* botLocal = bot->gameObject()->AddComponent<Quillory::Match::MyLocalPlayerEntity>();
    botLocal->controller = controller;
    for (PlayerBaseEntity* other : {you, bot}) {
        auto* method = Exec<CombatSetRotationMethodExecution>(other);
        auto* block = Exec<CombatBlockJoystickRotationExecution>(other);
        method->Execute(nullptr, nullptr);
        block->Execute(nullptr, nullptr);
        EXPECT_FALSE(controller->constantRateRotation);
        EXPECT_FALSE(controller->rotationBlocked);
        controller->rotationBlocked = true;
        block->Stop();
        EXPECT_TRUE(controller->rotationBlocked) << "a reset that found no local player";
        controller->rotationBlocked = false;
    }

    // The local player: set by the body, cleared by the reset, each flag on its own.
    auto* method = Exec<CombatSetRotationMethodExecution>(me);
    auto* block = Exec<CombatBlockJoystickRotationExecution>(me);
    method->Execute(nullptr, nullptr);
    EXPECT_TRUE(controller->constantRateRotation);
    EXPECT_FALSE(controller->rotationBlocked);
    block->Execute(nullptr, nullptr);
    EXPECT_TRUE(controller->rotationBlocked);
    method->Stop();
    EXPECT_FALSE(controller->constantRateRotation);
    EXPECT_TRUE(controller->rotationBlocked);
    block->Stop();
    EXPECT_FALSE(controller->rotationBlocked);
}

TEST_F(PositioningTest, RepositionMovesTheNodeOrLogsWhatIsMissing) {
    Engine::GameObject* moved = Make("Moved");
    auto* from = Make("From")->AddComponent<NodePoint>();
    from->point = {3, 1, -2};
    auto* to = Make("To")->AddComponent<NodePoint>();
    to->node = moved->transform();
    auto* e = Exec<CombatRepositionToTransformPointExecution>();
    e->Execute(nullptr, nullptr);
    EXPECT_EQ(Errors("pointGetter is null!"), 1);
    e->pointGetter = from;
    e->Execute(nullptr, nullptr);
    EXPECT_EQ(Errors("transformToReposition is null!"), 1);
    e->transformToReposition = to;
    e->Execute(nullptr, nullptr);
    EXPECT_THAT(moved->transform()->position(), NearVec(glm::vec3(3, 1, -2)));
    to->node = nullptr;
    e->Execute(nullptr, nullptr);  // a getter without node: nothing to move, no crash
}

TEST_F(PositioningTest, ReparentingKeepsTheWorldPlacementAndTheResetRestores) {
    Engine::GameObject* home = Make("Home");
    home->transform()->SetPosition({1, 0, 0});
    Engine::GameObject* a = Make("A");
    a->transform()->SetPosition({0, 0, 5});
    a->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    Engine::GameObject* b = Make("B");
    Engine::GameObject* obj = Make("Obj", home->transform());
    obj->transform()->SetLocalPosition({0, 2, 0});
    auto* e = Exec<CombatSetParentExecution>();
    e->obj = obj;

    e->Stop();  // a reset before any body run leaves the object where it is
    EXPECT_EQ(obj->transform()->parent(), home->transform());

    e->parent = a->transform();
    e->Execute(nullptr, nullptr);
    EXPECT_EQ(obj->transform()->parent(), a->transform());
    EXPECT_THAT(obj->transform()->position(), NearVec(glm::vec3(1, 2, 0)));
    e->Stop();
    EXPECT_EQ(obj->transform()->parent(), home->transform());
    EXPECT_THAT(obj->transform()->position(), NearVec(glm::vec3(1, 2, 0)));

    // Two bodies without a reset: the reset goes back to the second one's parent.
    e->Execute(nullptr, nullptr);
    e->parent = b->transform();
    e->Execute(nullptr, nullptr);
    e->Stop();
    EXPECT_EQ(obj->transform()->parent(), a->transform());

    e->obj = Engine::Ref<Engine::GameObject>();
    e->Execute(nullptr, nullptr);
    e->Stop();
    EXPECT_EQ(Errors("Obj is null!"), 2);
}

}  // namespace
