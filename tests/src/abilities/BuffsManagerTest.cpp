/*
 * Checks how the buffs of a receiver combine into one multiplier per type, and how they are
 * applied, expire, are cleared and arrive from other clients. Own buffs go in through ApplyBuff
 * and those of another client through OnEventFired. Both are read back by receiver id or by slot,
 * and the two readings must agree. The manager is fetched from the test world at each use, while
 * the fixture keeps one registered unit and a list of change notices. Time moves by stepping the
 * world, so expiry needs no waiting.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "abilities/BuffsManager.h"
#include "matchbase/IDamageable.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeArgs.h"
#include "support/TestWorld.h"

using namespace Quillory::Abilities;
using Quillory::Match::Code;
using Quillory::Match::RealtimeRpcCode;

namespace {

// Is a buff receiver and a damageable at once, since ApplyBuff refuses a target that is not
// damageable. One id serves both roles, and a test sets killed to see the buff refused.
class Unit : public Engine::Behaviour, public IBuffReceiver, public CombatConstructionSystem::IDamageable {
public:
    std::string id = "u";
    bool killed = false;
    std::string BuffReceiverID() const override { return id; }
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return killed; }
    std::string DamagableId() const override { return id; }
};

// Has only the receiver side, so ApplyBuff must turn it down although its id is usable.
class NotDamageable : public IBuffReceiver {
public:
    std::string BuffReceiverID() const override { return "n"; }
};

// Used both as the sender and as the applier of received buffs. It has to differ from the local
// player's number, or those buffs would fall into the same group as the own ones.
constexpr int32_t kPeer = 7;

class BuffsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        unit = tw.world().CreateGameObject("U")->AddComponent<Unit>();
        // Received calls name the unit only by its id string, so it is registered before any of
        // them is sent.
        M().RegisterReceiver(unit);
        M().BuffChanged().Add([this](const std::string&, BuffType t, bool added) { changes.push_back({t, added}); }).Detach();
    }
    // Returned by value and looked up each time: the buffs applied through one handle are seen by
    // the next, because the state belongs to the world.
    BuffsManager M() { return BuffsManager::Of(tw.world()); }
    // The defaults give a permanent, untagged walk-speed buff that does not stack with itself. A
    // tag of -1 means untagged, while 0 is already a tag, as the Gem buffs show. For another type,
    // change buffType on the result.
    static Buff Make(float m, std::string id = "A", bool stack = false, bool temporary = false, float time = 0,
                     int32_t tag = -1) {
        Buff b;
        b.buffType = BuffType::WalkSpeed;
        b.buffID = std::move(id);
        b.multiplier = m;
        b.allowStackingSelf = stack;
        b.isTemporary = temporary;
        b.actionTime = time;
        b.indexTag = tag;
        return b;
    }
    // A buff of another client, as its AddBuffRPC brings it.
    void FromPeer(int32_t index, float m, std::string id = "A", bool stack = false) {
        // The order is receiver id, applier, index, type, buff id, multiplier, stacking flag, tag.
        // The type is sent as the number 1, which must go on meaning WalkSpeed or Speed() would
        // not see the buff.
        M().OnEventFired(Code(RealtimeRpcCode::AddBuffRPC),
                         Realtime::RealtimeArgs({std::string("u"), kPeer, index, 1, id, m, stack, -1},
                                                Realtime::MessageInfo{kPeer}));
    }
    float Speed() { return M().GetMultiplier("u", BuffType::WalkSpeed); }
    int Errors(const std::string& part) { return tw.CountContaining(Engine::LogType::Error, part); }

    Testing::TestWorld tw;
    Unit* unit = nullptr;
    std::vector<std::pair<BuffType, bool>> changes;
};

TEST_F(BuffsManagerTest, MultipliersFollowTheStackingRule) {
    struct Case {
        const char* name;
        std::vector<Buff> own;
        std::vector<float> peer;  // the same id "A" from another applier
        float expected;
        bool mixError;
    };
    // Buffs with the same id and applier form a group, and the larger number wins in it: 1.5 over
    // 1.2, but also 0.7 over 0.5. With self-stacking they multiply instead, 1.5 * 1.2 = 1.8.
    // Groups multiply with each other, as in 0.5 * 0.7 = 0.35 for two appliers. A raise and a
    // reduction inside one group give 1 and an error.
    const Case cases[] = {
        {"no buff", {}, {}, 1, false},
        {"strongest raise of one id", {Make(1.5f), Make(1.2f)}, {}, 1.5f, false},
        {"self-stacking multiplies", {Make(1.5f, "A", true), Make(1.2f, "A", true)}, {}, 1.8f, false},
        {"milder of two reductions", {Make(0.5f), Make(0.7f)}, {}, 0.7f, false},
        {"two appliers multiply", {Make(0.5f)}, {0.7f}, 0.35f, false},
        {"two ids multiply", {Make(1.5f, "A"), Make(1.2f, "B")}, {}, 1.8f, false},
        {"mixed directions give 1", {Make(1.5f), Make(0.8f)}, {}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tw.ClearLogs();
        // Drops own and received buffs alike, so that no case inherits the buffs of the one
        // before.
        M().ClearReceiverBuffs("u", false);
        // Each received buff gets an index of its own, since applier and index together identify
        // it for removal.
        int32_t peerIndex = 100;
        for (const Buff& b : c.own) EXPECT_GT(M().ApplyBuff(unit, b), 0);
        for (float m : c.peer) FromPeer(peerIndex++, m);
        EXPECT_NEAR(Speed(), c.expected, 1e-6);
        EXPECT_EQ(Errors("бафы работающие в разные стороны"), c.mixError ? 1 : 0);
        EXPECT_FLOAT_EQ(M().GetMultiplier("u", BuffType::Damage), 1) << "another type";
    }
    // An unknown receiver reads as the neutral 1, so a caller can multiply by the result without
    // checking.
    EXPECT_FLOAT_EQ(M().GetMultiplier("nobody", BuffType::WalkSpeed), 1);
}

TEST_F(BuffsManagerTest, ApplyBuffRefusesAndWarnsAsItShould) {
    NotDamageable n;
    // A refusal returns -1 and an accepted buff a positive index, which is what the checks in this
    // test tell apart.
    EXPECT_EQ(M().ApplyBuff(&n, Make(2)), -1);
    EXPECT_EQ(Errors("cannot be put on this target"), 1);
    EXPECT_EQ(M().ApplyBuff(unit, Make(1)), -1);
    EXPECT_EQ(Errors("Пытаетесь наложить бафф с множителем 1, что бессмысленно, кажется вы где-то ошиблись"), 1);
    unit->killed = true;
    // The refusals above have logged errors, so the list is emptied before silence can be checked.
    tw.ClearLogs();
    EXPECT_EQ(M().ApplyBuff(unit, Make(2)), -1);
    EXPECT_TRUE(tw.logs().empty()) << "a killed receiver is refused silently";
    unit->killed = false;
    // The two time cases only warn; the buff goes on.
    EXPECT_GT(M().ApplyBuff(unit, Make(2, "A", false, false, 5)), 0);
    // The message has error level although the buff was accepted, so only the return value tells
    // whether ApplyBuff succeeded.
    EXPECT_EQ(Errors("Накладываете постоянный баф с временем действия, возможно вы ошиблись."), 1);
    EXPECT_GT(M().ApplyBuff(unit, Make(3, "B", false, true, 0)), 0);
    EXPECT_EQ(Errors("Накладываете временный баф без времени действия, возможно вы ошиблись."), 1);
    // Indexes grow and are never reused.
    const int32_t a = M().ApplyBuff(unit, Make(1.1f, "C"));
    // The newest buff is removed first, because a freed index is the one that a reusing scheme
    // would hand out again.
    M().RemoveBuff(a);
    EXPECT_GT(M().ApplyBuff(unit, Make(1.1f, "C")), a);
}

TEST_F(BuffsManagerTest, TemporaryBuffsExpireOnTheClockAndSayWhen) {
    // 3 s are 180 steps, so the buff must still hold after 170 and be gone after 185.
    M().ApplyBuff(unit, Make(2, "T", false, true, 3));
    EXPECT_FLOAT_EQ(Speed(), 2);
    // Forgets the notice that the buff was added, leaving the list to the expiry alone.
    changes.clear();
    tw.Step(170);  // 2.83 s
    EXPECT_FLOAT_EQ(Speed(), 2);
    EXPECT_TRUE(changes.empty());
    tw.Step(15);
    EXPECT_FLOAT_EQ(Speed(), 1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(BuffType::WalkSpeed, false));
    // The expired buff is taken out of the store, not merely skipped when the multiplier is
    // computed.
    EXPECT_EQ(M().Count("u"), 0u);
}

TEST_F(BuffsManagerTest, ClearsKeepTaggedBuffsUntilDeath) {
    const int32_t tagged = M().ApplyBuff(unit, Make(2, "Gem", true, false, 0, 0));
    M().ApplyBuff(unit, Make(1.5f, "A"));
    FromPeer(1, 1.25f, "P");
    // Three different ids multiply: 2 * 1.5 * 1.25 = 3.75.
    EXPECT_FLOAT_EQ(Speed(), 3.75f);
    // With true the tagged buffs stay and the others go, the peer's included; with false
    // everything goes.
    M().ClearReceiverBuffs("u", true);
    EXPECT_FLOAT_EQ(Speed(), 2) << "the tagged buff survives";
    // The own untagged clear leaves tagged buffs too.
    M().ApplyBuff(unit, Make(1.5f, "A"));
    M().ClearOwnUntaggedBuffs("u");
    EXPECT_FLOAT_EQ(Speed(), 2);
    // Death drops the whole entry; removing the tagged buff afterwards finds no path.
    M().ClearReceiverBuffs("u", false);
    EXPECT_FLOAT_EQ(Speed(), 1);
    M().RemoveBuff(tagged);
    EXPECT_EQ(Errors("Этого никогда не должно случиться!"), 1);
}

TEST_F(BuffsManagerTest, ASlotReadsWhatTheIdReadsThroughEveryChange) {
    // A slot belongs to an id: asking again gives the same number, and another id gets another one
    // even without a registered receiver.
    const int32_t slot = M().ReceiverSlot("u");
    EXPECT_EQ(M().ReceiverSlot("u"), slot);
    EXPECT_NE(M().ReceiverSlot("other"), slot);
    auto bySlot = [&] { return M().GetMultiplierAt(slot, BuffType::WalkSpeed); };
    EXPECT_FLOAT_EQ(bySlot(), 1);  // cached before any buff: a change must reach it
    const int32_t a = M().ApplyBuff(unit, Make(1.5f, "A"));
    M().ApplyBuff(unit, Make(2, "Gem", true, false, 0, 0));
    FromPeer(1, 1.25f, "P");
    EXPECT_FLOAT_EQ(bySlot(), 3.75f);
    // Removing A leaves 2 * 1.25 = 2.5, so a removal must reach the cached value just as an
    // addition does.
    M().RemoveBuff(a);
    EXPECT_FLOAT_EQ(bySlot(), 2.5f);
    M().ClearReceiverBuffs("u", false);
    EXPECT_FLOAT_EQ(bySlot(), 1);
    EXPECT_FLOAT_EQ(bySlot(), Speed());
    EXPECT_FLOAT_EQ(M().GetMultiplierAt(-1, BuffType::WalkSpeed), 1);
    EXPECT_FLOAT_EQ(M().GetMultiplierAt(1000, BuffType::WalkSpeed), 1) << "a slot never given out";
}

// Two types read together give what each gives alone, through changes of either.
TEST_F(BuffsManagerTest, TwoTypesOfASlotReadTogetherAsEachAlone) {
    const int32_t slot = M().ReceiverSlot("u");
    // The joint and the single readings are compared without tolerance, so both ways must end in
    // exactly the same floats.
    auto both = [&] { return M().GetMultipliersAt(slot, BuffType::WalkSpeed, BuffType::Damage); };
    auto alone = [&] {
        return std::make_pair(M().GetMultiplierAt(slot, BuffType::WalkSpeed), M().GetMultiplierAt(slot, BuffType::Damage));
    };
    EXPECT_EQ(both(), std::make_pair(1.0f, 1.0f));
    const int32_t a = M().ApplyBuff(unit, Make(1.5f, "A"));
    EXPECT_EQ(both(), alone());
    EXPECT_FLOAT_EQ(both().first, 1.5f);
    Buff damage = Make(2, "D");
    damage.buffType = BuffType::Damage;
    M().ApplyBuff(unit, damage);
    EXPECT_EQ(both(), std::make_pair(1.5f, 2.0f));
    M().RemoveBuff(a);
    EXPECT_EQ(both(), std::make_pair(1.0f, 2.0f));
    EXPECT_EQ(both(), alone());
    EXPECT_EQ(M().GetMultipliersAt(1000, BuffType::WalkSpeed, BuffType::Damage), std::make_pair(1.0f, 1.0f));
}

// Four types read together give what each gives alone, whatever the slot, the order of the types
// or the buffs held.
TEST_F(BuffsManagerTest, FourTypesOfASlotReadTogetherAsEachAlone) {
    const int32_t slot = M().ReceiverSlot("u");
    // The lists hold four different types, repeated types, and the numbers 999 and -1, so the
    // joint read may not assume that its types are distinct or usable as indexes.
    const std::vector<std::array<BuffType, 4>> typeLists = {
        {BuffType::WalkSpeed, BuffType::WalkSpeedFromEnemy, BuffType::FireRate, BuffType::FireRateFromEnemy},
        {BuffType::Damage, BuffType::WalkSpeed, BuffType::Damage, BuffType::WalkSpeed},
        {BuffType::FireRate, static_cast<BuffType>(999), BuffType::WalkSpeed, static_cast<BuffType>(-1)},
    };
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        // One given slot, a negative one and one never given out, each with three lists of four
        // types, make 36 comparisons per check.
        for (const int32_t at : {slot, -1, 1000}) {
            for (const auto& types : typeLists) {
                const auto four = M().GetMultipliersAt(at, types);
                for (size_t i = 0; i < 4; ++i) EXPECT_EQ(four[i], M().GetMultiplierAt(at, types[i])) << at << " " << i;
            }
        }
    };
    check("no buff");
    const int32_t a = M().ApplyBuff(unit, Make(1.5f, "A"));
    check("walk speed");
    Buff rate = Make(2, "R");
    rate.buffType = BuffType::FireRate;
    M().ApplyBuff(unit, rate);
    check("walk speed and fire rate");
    // Agreement alone would also hold if both ways were wrong alike, so the values themselves are
    // fixed once.
    EXPECT_EQ(M().GetMultipliersAt(slot, typeLists[0]), (std::array<float, 4>{1.5f, 1.0f, 2.0f, 1.0f}));
    M().RemoveBuff(a);
    check("fire rate");
    M().ClearReceiverBuffs("u", false);
    check("cleared");
}

TEST_F(BuffsManagerTest, ReceivedCallsOfEightOrNineArgumentsAndBadTypes) {
    auto send = [&](Realtime::RealtimeList args) {
        M().OnEventFired(Code(RealtimeRpcCode::AddBuffRPC), Realtime::RealtimeArgs(std::move(args), {kPeer}));
    };
    send({std::string("u"), kPeer, 1, 1, std::string("X"), 2.0f, false, -1});
    // The ninth argument is the action time, here 1 s. The speed is 2 * 3 = 6 at first, and 70
    // steps, about 1.17 s, outlast Y.
    send({std::string("u"), kPeer, 2, 1, std::string("Y"), 3.0f, false, -1, 1.0f});
    EXPECT_FLOAT_EQ(Speed(), 6);
    tw.Step(70);
    EXPECT_FLOAT_EQ(Speed(), 2) << "nine arguments make a temporary buff, eight a permanent one";
    for (int32_t type : {-1, 15, 1000}) send({std::string("u"), kPeer, 3, type, std::string("Z"), 2.0f, false, -1});
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Warning, "unknown buff type"), 3);
    // A removal names the applier and the index but no receiver: peer 7 with index 1 is buff X.
    M().OnEventFired(Code(RealtimeRpcCode::RemoveBuffRPC), Realtime::RealtimeArgs({kPeer, 1}, {kPeer}));
    EXPECT_FLOAT_EQ(Speed(), 1);
}

}  // namespace
