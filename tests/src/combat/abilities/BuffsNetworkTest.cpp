/*
 * Runs two clients in one simulated room and checks how buffs travel between them. The fixture
 * gives each client a world with a receiver "p" and the networked manager. The tests either apply
 * buffs through the manager or send raw calls past it, then step the hub and read the walk speed
 * multiplier on each side. A call reaches the other client only once the hub is stepped, so checks
 * of the far side come after a step. A world is entered through a scope before objects are
 * created, or buffs applied or removed, in it.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <limits>

#include "abilities/Buff.h"
#include "abilities/BuffsManager.h"
#include "abilities/BuffsManagerCalls.h"
#include "abilities/IBuffReceiver.h"
#include "matchbase/IDamageable.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestHub.h"

using Quillory::Abilities::Buff;
using Quillory::Abilities::BuffsManager;
using Quillory::Abilities::BuffType;
using Quillory::Match::Code;
using Quillory::Match::RealtimeRpcCode;

namespace {

class Receiver : public Engine::Behaviour,
                 public Quillory::Abilities::IBuffReceiver,
                 public CombatConstructionSystem::IDamageable {
public:
    // Set directly by a test. It belongs to one client's copy of "p", so killing it there leaves
    // the other client's copy alive.
    bool killed = false;
    std::string BuffReceiverID() const override { return "p"; }
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return killed; }
    std::string DamagableId() const override { return "p"; }
};

// Two clients, each with the manager's networked object and the same receiver "p".
class BuffsNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both clients use the same view id 5, so a call sent through one client's view finds the
        // matching object on the other. Objects and receivers are in place before either client
        // joins, so an arriving call has a view to go to.
        for (size_t i = 0; i < 2; ++i) {
            Engine::World& w = rig.AddClient().world();
            Engine::World::Scope scope(w);
            auto* go = w.CreateGameObject("Buffs");
            go->AddComponent<Realtime::RealtimeView>()->SetViewID(5);
            go->AddComponent<Quillory::Abilities::BuffsManagerCalls>();
            receivers.push_back(w.CreateGameObject("P")->AddComponent<Receiver>());
            BuffsManager::Of(w).RegisterReceiver(receivers.back());
        }
        for (size_t i = 0; i < 2; ++i) ASSERT_TRUE(rig.ConnectAndJoin(i, "buffs"));
        rig.Step(2);
    }
    BuffsManager On(size_t i) { return BuffsManager::Of(rig.World(i).world()); }
    float Speed(size_t i) { return On(i).GetMultiplier("p", BuffType::WalkSpeed); }
    static Buff Make(float multiplier, bool temporary, float time, std::string id = "12") {
        Buff b;
        b.buffType = BuffType::WalkSpeed;
        b.buffID = std::move(id);
        b.multiplier = multiplier;
        b.isTemporary = temporary;
        b.actionTime = time;
        return b;
    }
    // Sends a raw call from client i to the others.
    void Send(size_t i, RealtimeRpcCode code, Realtime::RealtimeList args) {
        Engine::World::Scope scope(rig.World(i).world());
        // Going through the view and not the manager lets a test send arguments that ApplyBuff
        // would not produce. The sender is not among the targets, so its own multipliers stay as
        // they were.
        rig.Client(i).Views().Find(5)->SendCall(Code(code), Realtime::RealtimeTarget::Others, std::move(args));
    }
    int Warnings(size_t i, const std::string& part) {
        return rig.World(i).CountContaining(Engine::LogType::Warning, part);
    }

    Testing::TestHub rig;
    std::vector<Receiver*> receivers;
};

TEST_F(BuffsNetworkTest, AppliedAndRemovedBuffsReachTheOtherClient) {
    int32_t permanent = 0, temporary = 0;
    {
        Engine::World::Scope scope(rig.World(0).world());
        permanent = On(0).ApplyBuff(receivers[0], Make(1.5f, false, 0));
        // Buffs of one type on one receiver multiply: 1.5 x 2 gives the 3 read below on both
        // clients.
        temporary = On(0).ApplyBuff(receivers[0], Make(2, true, 1, "13"));
        EXPECT_EQ(On(0).ApplyBuff(receivers[0], Make(1, false, 0)), -1) << "a multiplier of 1 is refused";
    }
    ASSERT_GT(permanent, 0);
    rig.Step(2);
    EXPECT_FLOAT_EQ(Speed(0), 3);
    EXPECT_FLOAT_EQ(Speed(1), 3);
    // The temporary one ends on each client by its own clock, with no message.
    rig.Step(90);
    EXPECT_FLOAT_EQ(Speed(0), 1.5f);
    EXPECT_FLOAT_EQ(Speed(1), 1.5f);
    {
        Engine::World::Scope scope(rig.World(1).world());
        On(1).RemoveBuff(permanent);  // not client 1's own: ignored
    }
    // Two steps give a removal time to arrive if one was sent, so the unchanged 1.5 shows that
    // client 0's buff was left alone.
    rig.Step(2);
    EXPECT_FLOAT_EQ(Speed(0), 1.5f);
    {
        Engine::World::Scope scope(rig.World(0).world());
        On(0).RemoveBuff(permanent);
    }
    rig.Step(2);
    EXPECT_FLOAT_EQ(Speed(0), 1);
    EXPECT_FLOAT_EQ(Speed(1), 1);
    EXPECT_EQ(On(1).Count("p"), 0u) << "the expired copy was taken out on its own clock";
    EXPECT_GT(temporary, permanent);
}

// A peer's multiplier or time that no ability holds (not finite, not positive, absurd) never counts.
TEST_F(BuffsNetworkTest, ReceivedBuffsOutOfRangeAreDropped) {
    const int32_t actor2 = rig.Client(1).LocalActor();
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::pair<float, float> cases[] = {{nan, 1}, {inf, 1}, {0, 1}, {-2, 1}, {1e30f, 1}, {2, nan}, {2, -1}, {2, 1e9f}};
    int32_t index = 10;
    // Each pair breaks one value only. The buffs are sent as permanent, so the time is
    // range-checked even where it would not end the buff. The indexes run from 10 to 17, so no
    // call repeats an earlier one.
    for (const auto& [multiplier, time] : cases) {
        Send(1, RealtimeRpcCode::AddBuffRPC,
             {std::string("p"), actor2, index++, 1, std::string("x"), multiplier, false, -1, time});
    }
    rig.Step(2);
    EXPECT_EQ(Warnings(0, "multiplier or time out of range"), static_cast<int>(std::size(cases)));
    EXPECT_FLOAT_EQ(Speed(0), 1);
    // The same shape with both values in range is accepted, which shows that the drops above came
    // from the values.
    Send(1, RealtimeRpcCode::AddBuffRPC, {std::string("p"), actor2, index, 1, std::string("x"), 2.0f, false, -1, 5.0f});
    rig.Step(2);
    EXPECT_FLOAT_EQ(Speed(0), 2);
}

TEST_F(BuffsNetworkTest, MalformedSpoofedOrUnknownCallsAreDropped) {
    const int32_t actor1 = rig.Client(0).LocalActor(), actor2 = rig.Client(1).LocalActor();
    // Client 2 claims to be client 1; a wrong shape; an unknown receiver; a proper permanent one.
    Send(1, RealtimeRpcCode::AddBuffRPC, {std::string("p"), actor1, 1, 1, std::string("x"), 2.0f, false, -1});
    Send(1, RealtimeRpcCode::AddBuffRPC, {std::string("p"), actor2, 2, 1, std::string("x"), 2.0f});
    Send(1, RealtimeRpcCode::AddBuffRPC, {std::string("nobody"), actor2, 3, 1, std::string("x"), 2.0f, false, -1});
    // Eight arguments, without the trailing time, are a valid shape too; the six of the second
    // call are not.
    Send(1, RealtimeRpcCode::AddBuffRPC, {std::string("p"), actor2, 4, 1, std::string("x"), 2.0f, false, -1});
    rig.Step(2);
    // The spoofed call and the short one count as malformed, the unknown receiver "nobody" does
    // not. Only index 4 takes effect, so the speed is 2 and not a higher product.
    EXPECT_EQ(Warnings(0, "malformed AddBuffRPC"), 2);
    EXPECT_FLOAT_EQ(Speed(0), 2);
    // Removal only by its applier, with the right shape.
    Send(0, RealtimeRpcCode::RemoveBuffRPC, {actor2, 4});
    // The actor is right here, but the index comes as text instead of an integer, and that alone
    // fails the shape check.
    Send(1, RealtimeRpcCode::RemoveBuffRPC, {actor2, std::string("4")});
    rig.Step(2);
    EXPECT_EQ(Warnings(1, "malformed RemoveBuffRPC"), 1) << "client 1 cannot remove for client 2";
    EXPECT_EQ(Warnings(0, "malformed RemoveBuffRPC"), 1);
    EXPECT_FLOAT_EQ(Speed(0), 2);
    Send(1, RealtimeRpcCode::RemoveBuffRPC, {actor2, 4});
    rig.Step(2);
    EXPECT_FLOAT_EQ(Speed(0), 1);
    // A killed receiver takes no buff, here or from a call.
    receivers[0]->killed = true;
    // Only client 0's receiver is marked as killed, and client 0 is the one this call reaches.
    Send(1, RealtimeRpcCode::AddBuffRPC, {std::string("p"), actor2, 5, 1, std::string("x"), 2.0f, false, -1});
    rig.Step(2);
    EXPECT_FLOAT_EQ(Speed(0), 1);
    Engine::World::Scope scope(rig.World(0).world());
    EXPECT_EQ(On(0).ApplyBuff(receivers[0], Make(2, false, 0)), -1);
}

}  // namespace
