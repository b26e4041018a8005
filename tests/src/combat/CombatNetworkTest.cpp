/*
 * Runs one combat unit on two connected clients and checks that the copy follows its owner in
 * entity ids, activation, executions, streamed state and damage. BuildUnit makes the same tree on
 * both clients, PartsOf finds its parts again by path, and U(i) does so for client i. Client 0
 * instantiates the unit and owns it. Calls that build or send run inside a World::Scope for that
 * client's world, and rig.Step then carries the traffic across before the other side is read.
 */
#include <cmath>
#include <limits>

#include "CombatFixture.h"
#include "combat/CombatDamageableEntity.h"
#include "combat/CombatEntityActivationExecution.h"
#include "combat/CombatEntityDeactivationExecution.h"
#include "combat/CombatEntityInstanceGetter.h"
#include "combat/CombatEntitySynchPositionAndRotation.h"
#include "combat/CombatUnitSynch.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestHub.h"

using namespace CombatTesting;
using Realtime::RealtimeClient;
using Realtime::RealtimeList;
using Realtime::RealtimeTarget;
using Realtime::RealtimeView;

namespace {

// An actor owned by whoever owns its view.
class NetActor : public FakeActor {
public:
    bool IsMine() const override {
        auto* v = GetComponent<RealtimeView>();
        return v ? v->IsMine() : true;
    }
};

// Writes one fixed pair and counts what arrives.
class CountingSynch : public CombatEntityStreamSynch {
public:
    int applies = 0;
    RealtimeList lastPayload;
    int remoteUpdates = 0;
    // Announces two values although one in Collect is empty, so the tests can tell the number of
    // Apply calls from the number of values sent.
    int32_t ValuesCount() const override { return 2; }
    RealtimeList Collect() override { return {int32_t(7), Realtime::RealtimeValue()}; }  // the empty value is left out
    void RemoteUpdate() override { ++remoteUpdates; }
    void Apply(int32_t, const RealtimeList& payload, double) override {
        ++applies;
        lastPayload = payload;
    }
};

// The parts of one unit's tree the tests reach for.
struct UnitParts {
    NetActor* actor = nullptr;
    CombatUnitSynch* synch = nullptr;
    CombatEntity* start = nullptr;
    Probe* inStart = nullptr;
    CombatEntity* shot = nullptr;
    Probe* inShot = nullptr;
    CombatEntityActivationExecution* activate = nullptr;
    CombatEntityDeactivationExecution* deactivate = nullptr;
    Probe* direct = nullptr;
    CombatDamageableEntity* damageable = nullptr;
};

// Creates the object in the current world, so the caller must already be in the scope of the world
// that parent belongs to.
template <class T>
T* Child(Engine::GameObject* parent, const std::string& name, const std::string& combatId = "", int32_t id = -1) {
    auto* go = Engine::World::Current().CreateGameObject(name, parent->transform());
    T* c = go->AddComponent<T>();
    c->combatID = combatId;
    c->_identifierComponent = id;
    return c;
}

// Start-active entities: "Start" (id 1) and "Damageable" (id 2); "Shot" is activated on demand.
UnitParts BuildUnit(Engine::GameObject* root) {
    UnitParts u;
    u.actor = root->AddComponent<NetActor>();
    u.synch = root->AddComponent<CombatUnitSynch>();
    u.synch->combatUnit = u.actor;
    u.actor->synch = u.synch;
    // The tests rely on the numbering that results: Start gets entity id 1, Damageable id 2, and
    // Shot id 3 once it is activated. These are separate from the execution ids 1 to 5 given
    // below.
    u.start = Child<CombatEntity>(root, "Start", "start");
    u.start->startIsActive = true;
    u.inStart = Child<Probe>(u.start->gameObject(), "InStart", "", 1);
    u.inStart->synchRule = CombatExcecutionNetworkRule::Synch;
    u.start->combatEntityStreamSynches.emplace_back(
        u.start->gameObject()->AddComponent<CombatEntitySynchPositionAndRotation>());
    u.shot = Child<CombatEntity>(root, "Shot", "shot");
    u.inShot = Child<Probe>(u.shot->gameObject(), "InShot", "", 5);
    u.inShot->synchRule = CombatExcecutionNetworkRule::Synch;
    auto* getter = Child<CombatEntityInstanceGetter>(root, "ShotGetter", "shotGetter");
    getter->entity = u.shot;
    u.activate = Child<CombatEntityActivationExecution>(root, "Activate", "", 2);
    // Reset comes before the getter is linked, so nothing it sets can overwrite that link.
    u.activate->Reset();
    u.activate->entityGetter = getter;
    u.deactivate = Child<CombatEntityDeactivationExecution>(root, "Deactivate", "", 4);
    u.deactivate->Reset();
    u.direct = Child<Probe>(root, "Direct", "", 3);
    u.direct->synchRule = CombatExcecutionNetworkRule::Synch;
    u.damageable = Child<CombatDamageableEntity>(root, "Damageable", "dmg");
    u.damageable->startIsActive = true;
    u.damageable->maxHealth.defaultValue = 100;
    u.damageable->combatEntityStreamSynches.emplace_back(u.damageable->gameObject()->AddComponent<CountingSynch>());
    u.actor->Initialize();
    return u;
}

// The paths must match the names given in BuildUnit, because the result of Find is used at once.
// Searching by name also works for a copy, whose tree the factory built out of the test's sight.
UnitParts PartsOf(Engine::GameObject* root) {
    UnitParts u;
    u.actor = root->GetComponent<NetActor>();
    u.synch = root->GetComponent<CombatUnitSynch>();
    auto find = [&](const std::string& n) { return root->transform()->Find(n)->gameObject(); };
    u.start = find("Start")->GetComponent<CombatEntity>();
    u.inStart = find("Start/InStart")->GetComponent<Probe>();
    u.shot = find("Shot")->GetComponent<CombatEntity>();
    u.inShot = find("Shot/InShot")->GetComponent<Probe>();
    u.activate = find("Activate")->GetComponent<CombatEntityActivationExecution>();
    u.deactivate = find("Deactivate")->GetComponent<CombatEntityDeactivationExecution>();
    u.direct = find("Direct")->GetComponent<Probe>();
    u.damageable = find("Damageable")->GetComponent<CombatDamageableEntity>();
    return u;
}

class CombatNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 2; ++i) {
            auto& tw = rig.AddClient();
            Engine::World* w = &tw.world();
            // The factory keeps a pointer to its own client's world, so one prefab name yields a
            // separate tree in each world.
            RealtimeClient::Of(*w).SetPrefabFactory([w](const std::string& name, glm::vec3 pos, glm::quat rot) {
                Engine::GameObject* go = w->CreateGameObject(name);
                go->transform()->SetPosition(pos);
                go->transform()->SetRotation(rot);
                // Has to be there before BuildUnit initialises the unit: without a view NetActor
                // answers that it is owned locally, even on a copy.
                go->AddComponent<RealtimeView>();
                BuildUnit(go);
                return go;
            });
        }
        // Client 0 joins first and is actor 1, client 1 is actor 2; the warning texts checked
        // below contain these numbers.
        for (size_t i = 0; i < 2; ++i) ASSERT_TRUE(rig.ConnectAndJoin(i, "arena"));
        rig.Step(2);
        Engine::World::Scope s(rig.World(0).world());
        Engine::GameObject* go = rig.Client(0).Instantiate("Unit", {}, glm::quat(1, 0, 0, 0));
        ASSERT_NE(go, nullptr);
        viewId = go->GetComponent<RealtimeView>()->ViewID();
        // The instantiation needs steps to reach client 1; without them the lookup below would
        // find no view.
        rig.Step(2);
        ASSERT_NE(rig.Client(1).Views().Find(viewId), nullptr);
    }
    UnitParts U(size_t i) { return PartsOf(rig.Client(i).Views().Find(viewId)->gameObject()); }
    int Warnings(size_t i, const std::string& part) {
        return rig.World(i).CountContaining(Engine::LogType::Warning, part);
    }

    Testing::TestHub rig;
    int32_t viewId = 0;
};

TEST_F(CombatNetworkTest, StartActiveEntitiesGetTheSameIdsOnBothClients) {
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(U(i).start->EntityId(), 1);
        EXPECT_EQ(U(i).damageable->EntityId(), 2);
        EXPECT_EQ(U(i).synch->FindEntity(1), U(i).start);
    }
    // A second unit built on each client in a different order still numbers its entities alike:
    // ids belong to their unit, not to the order in which a client initialises units.
    Engine::GameObject* late = nullptr;
    {
        Engine::World::Scope s(rig.World(1).world());
        late = rig.World(1).world().CreateGameObject("Scene");
        // The same view id is set by hand on both clients, which pairs two separately built
        // objects as one networked object.
        late->AddComponent<RealtimeView>()->SetViewID(900);
        BuildUnit(late);
    }
    Engine::GameObject* early = nullptr;
    {
        Engine::World::Scope s(rig.World(0).world());
        // On client 0 this extra unit is initialised before Scene, while on client 1 Scene was
        // built before the extra could arrive. Ids counted per client would therefore differ, as
        // Scene's entities would come after the extra's here and before them there.
        Engine::GameObject* extra = rig.Client(0).Instantiate("Unit", {}, glm::quat(1, 0, 0, 0));
        ASSERT_NE(extra, nullptr);
        early = rig.World(0).world().CreateGameObject("Scene");
        early->AddComponent<RealtimeView>()->SetViewID(900);
        BuildUnit(early);
    }
    rig.Step(2);
    EXPECT_EQ(PartsOf(early).start->EntityId(), PartsOf(late).start->EntityId());
    // The room owner's execution inside that entity reaches the other client's copy.
    {
        Engine::World::Scope s(rig.World(0).world());
        PartsOf(early).inStart->Execute(nullptr, nullptr);
    }
    rig.Step(2);
    EXPECT_EQ(PartsOf(late).inStart->directs, 1);
}

TEST_F(CombatNetworkTest, OwnerActivationRegistersTheEntityOnBothWithOneId) {
    // BuildUnit leaves this execution without an entity, so each client links its own shot.
    for (size_t i = 0; i < 2; ++i) U(i).deactivate->entity = U(i).shot;  // a template link
    {
        Engine::World::Scope s(rig.World(0).world());
        U(0).activate->Execute(nullptr, nullptr);
    }
    EXPECT_TRUE(U(0).shot->IsActivated());
    // The start-active entities hold 1 and 2, so this activation gets 3, and the copy must end up
    // with the same number.
    EXPECT_EQ(U(0).shot->EntityId(), 3);
    rig.Step(2);
    EXPECT_TRUE(U(1).shot->IsActivated());
    EXPECT_EQ(U(1).shot->EntityId(), 3);
    EXPECT_EQ(U(1).synch->FindEntity(3), U(1).shot);

    // Executions inside the entity and on the unit reach ExecuteDirect on the other client.
    {
        Engine::World::Scope s(rig.World(0).world());
        U(0).inShot->Execute(nullptr, nullptr);
        U(0).direct->Execute(nullptr, nullptr);
    }
    rig.Step(2);
    EXPECT_EQ(U(1).inShot->directs, 1);
    EXPECT_EQ(U(1).direct->directs, 1);
    // The call from the owner counts in both directs and runs; runs must still be 1 after the
    // copy's own Execute below.
    EXPECT_EQ(U(1).direct->runs, 1);
    // The copy does not run a synchronised execution by itself.
    {
        Engine::World::Scope s(rig.World(1).world());
        U(1).direct->Execute(nullptr, nullptr);
    }
    EXPECT_EQ(U(1).direct->runs, 1);

    // Deactivation travels too and takes the id out of both registries.
    {
        Engine::World::Scope s(rig.World(0).world());
        U(0).deactivate->Execute(nullptr, nullptr);
    }
    rig.Step(2);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(U(i).shot->IsActivated());
        EXPECT_EQ(U(i).synch->FindEntity(3), nullptr);
    }
    // The text is matched as logged, spelling and double space included, so it has to change
    // together with the log line.
    EXPECT_TRUE(rig.World(1).HasLineContaining("(RECEIVE): Entity Deactiovation Execution  (my obj info: Deactivate)"));
}

TEST_F(CombatNetworkTest, EntityStateFollowsTheOwnerThroughTheStream) {
    auto* owned = U(0).start;
    auto* copy = U(1).start;
    owned->transform()->SetPosition({5, 0, 0});
    // The 5-unit move gets sixty steps and a tolerance of 0.05, while the later jump from 5 to 40
    // must land exactly within four steps.
    rig.Step(60);
    EXPECT_NEAR(copy->transform()->position().x, 5, 0.05);
    auto* counting = U(1).damageable->gameObject()->GetComponent<CountingSynch>();
    EXPECT_GT(counting->applies, 0);
    EXPECT_EQ(counting->applies % 2, 0);  // once per value index of each payload
    // Payload: the entity id, then the synch's values without the empty one.
    ASSERT_EQ(counting->lastPayload.size(), 2u);
    EXPECT_EQ(counting->lastPayload[0].AsInt32(), 2);
    EXPECT_EQ(counting->lastPayload[1].AsInt32(), 7);
    owned->transform()->SetPosition({40, 0, 0});
    rig.Step(4);
    EXPECT_EQ(copy->transform()->position(), glm::vec3(40, 0, 0));  // teleported
}

// A copy's unit steps its entities each frame; left without any it stops, and the first entity to
// register again is stepped from the next frame on. The owner's unit steps none.
TEST_F(CombatNetworkTest, ACopysUnitStepsItsEntitiesAgainOnceOneRegisters) {
    auto* counting = U(1).damageable->gameObject()->GetComponent<CountingSynch>();
    rig.Step(3);
    EXPECT_GE(counting->remoteUpdates, 3);
    EXPECT_EQ(U(0).damageable->gameObject()->GetComponent<CountingSynch>()->remoteUpdates, 0);
    {
        Engine::World::Scope s(rig.World(1).world());
        // Ids 1 and 2 are all that is registered here, since Shot has not been activated, so
        // removing both leaves the copy's unit without entities.
        U(1).synch->UnregisterEntity(1);
        U(1).synch->UnregisterEntity(2);
    }
    rig.Step(3);
    // Taken after three steps without entities, so an update still due at the time of removal
    // cannot upset the comparison.
    const int idle = counting->remoteUpdates;
    rig.Step(3);
    EXPECT_EQ(counting->remoteUpdates, idle);
    {
        Engine::World::Scope s(rig.World(1).world());
        // Start stays unregistered: one entity is enough to start the stepping again. Three steps
        // must then give exactly three updates.
        U(1).synch->RegisterEntity(U(1).damageable, 2);
    }
    rig.Step(3);
    EXPECT_EQ(counting->remoteUpdates, idle + 3);
}

TEST_F(CombatNetworkTest, ExecutionCallsFromANonOwnerAreDropped) {
    {
        Engine::World::Scope s(rig.World(1).world());
        // Goes straight to SendExecution so that a call really leaves the non-owner; Execute on a
        // copy does not run a synchronised execution.
        U(1).synch->SendExecution(U(1).direct, {});
    }
    rig.Step(2);
    EXPECT_EQ(U(0).direct->directs, 0);
    EXPECT_EQ(Warnings(0, "execution call from actor 2 dropped: the unit belongs to actor 1"), 1);

    // A negative synch id from the owner is reported and runs nothing.
    {
        Engine::World::Scope s(rig.World(0).world());
        // Sent through the view itself, because it carries ids of -1, which none of the unit's
        // synchronised probes has.
        rig.Client(0).Views().Find(viewId)->SendCall(31, RealtimeTarget::Others, {int32_t(-1), int32_t(-1)});
    }
    rig.Step(2);
    EXPECT_TRUE(rig.World(1).HasLineContaining("Error synch id == -1. Please resave prefab or scene."));
}

TEST_F(CombatNetworkTest, DamageCallsReachOnlyRegisteredDamageables) {
    // Sends a raw damage call without going through SendDamage, so the arguments can be wrong in
    // value or type. A well-formed call holds the entity id and then the amount.
    auto send = [&](size_t from, RealtimeList args) {
        Engine::World::Scope s(rig.World(from).world());
        rig.Client(from).Views().Find(viewId)->SendCall(34, RealtimeTarget::Others, std::move(args));
    };
    // Another player hit the entity: its damage applies on the owner.
    {
        Engine::World::Scope s(rig.World(1).world());
        // Client 1 reports the hit, but the health checked is the owner's: 100 - 10 = 90.
        U(1).actor->SendDamage(U(1).damageable, 10);
    }
    rig.Step(2);
    EXPECT_FLOAT_EQ(U(0).damageable->CurrentHealth(), 90);

    send(1, {int32_t(77), 5.0f});                                                // unknown id
    send(1, {int32_t(1), 5.0f});                                                 // not damageable
    send(1, {int32_t(2), -5.0f});                                                // negative
    send(1, {int32_t(2), std::numeric_limits<float>::quiet_NaN()});              // not a number
    send(1, {int32_t(2), std::numeric_limits<float>::infinity()});               // not finite
    send(1, {std::string("2"), 5.0f});                                           // wrong type
    rig.Step(2);
    EXPECT_FLOAT_EQ(U(0).damageable->CurrentHealth(), 90);
    // Four of the six calls are malformed: the negative, the NaN, the infinite and the string id.
    // Id 77 and the non-damageable id 1 are well formed, so they are ignored without this warning.
    EXPECT_EQ(Warnings(0, "malformed damage call from actor 2 dropped"), 4);

    // Once deactivated, the damageable's id is gone and its damage is ignored.
    {
        Engine::World::Scope s(rig.World(0).world());
        // Takes id 2 away on the owner; if the next call still applied, health would read 85.
        U(0).damageable->Deactivate();
    }
    send(1, {int32_t(2), 5.0f});
    rig.Step(2);
    EXPECT_FLOAT_EQ(U(0).damageable->CurrentHealth(), 90);
}

}  // namespace
