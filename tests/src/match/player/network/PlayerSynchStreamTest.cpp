/*
 * Feeds one synchronisation stream hand-built packets and checks what it writes, which packets it
 * lets through and how it leaves the entity. A RealtimeStream built with true collects what the
 * stream writes, while one built from a value list is read from. Most tests use a synchroniser
 * that only records, so the number of recorded packets shows what passed the checks on sequence
 * and pose. The last ones use real synchronisers, either against twins that get the same packets
 * directly or several at once on one stream.
 */
#include <climits>
#include <limits>
#include <utility>

#include "StreamFixture.h"
#include "match/player/network/PlayerMovementSynchAdaptive.h"
#include "match/player/network/PlayerMovementSynchOld.h"
#include "match/player/network/PlayerMovementSynchPrediction1.h"
#include "match/player/network/PlayerMovementSynchPrediction2.h"
#include "match/player/network/PlayerMovementSynchZTLike.h"
#include "matchbase/ITargetable.h"
#include "platform/realtime/RealtimeStream.h"

using namespace MatchTesting;
using namespace Quillory::Match;
using Realtime::RealtimeList;
using Realtime::RealtimeStream;

namespace {

// Keeps the packets handed to it and moves nothing, so the size of got is the number of packets
// that passed the stream's checks.
struct CountingSynch : PlayerMovementSynch {
    std::vector<PlayerStatePacket> got;
    void ReceiveFrom(const PlayerStatePacket& p, IStreamedPlayer*, ITargetable*, const PlayerMovementSynch*) override {
        got.push_back(p);
    }
    void UpdateMovement() override {}
};

// Builds a well-formed packet in the order the stream reads it: sequence, position, movement, yaw,
// five flags, target id, auto hold. Tests replace single values by index (1 position, 2 movement,
// 3 yaw), so the order here has to match the stream's.
RealtimeList Packet(int32_t seq, std::string target = "", bool autoHold = true) {
    return {seq,   glm::vec3(1, 2, 3), glm::vec3(0.5f, 0, 0), 90.0f, true, true, false, true, true, std::move(target),
            autoHold};
}

TEST(PlayerSynchStream, WritesElevenValuesFromTheFirstSequenceUp) {
    StreamRig<CountingSynch> rig;
    rig.go->transform()->SetPosition({2, 0, 0});
    rig.entity.targetId = "t1";
    RealtimeStream first(true);
    rig.stream->OnSerializeView(first, {});
    ASSERT_EQ(first.Count(), PlayerSynchStream::kPacketValues);
    // Numbering begins at INT_MIN + 1 and goes up by one with each write, so the second packet
    // below carries INT_MIN + 2.
    EXPECT_EQ(first.Values()[0].AsInt32(), -2147483647);
    EXPECT_EQ(first.Values()[2].AsVector3(), glm::vec3(2, 0, 0));  // moved from where it was created
    EXPECT_EQ(first.Values()[7].AsBool(), false);                    // second protection flag
    EXPECT_EQ(first.Values()[9].AsString(), "t1");

    RealtimeStream second(true);
    rig.stream->OnSerializeView(second, {});
    EXPECT_EQ(second.Values()[0].AsInt32(), -2147483646);
    // The object has not moved since the first write, so the movement is zero although the
    // position is still (2, 0, 0): the value is relative to the previous write.
    EXPECT_EQ(second.Values()[2].AsVector3(), glm::vec3(0));
}

TEST(PlayerSynchStream, GateStopsWritingBeforeStartAndForBotsAlone) {
    struct Case {
        bool initialized, started, bot;
        int32_t players;
        bool writes;
    };
    // The rows with a false start condition have two players, so the player count cannot be what
    // stops them. The last two differ only in that count: a bot writes with two players in the
    // room and stays silent with one, while the human in the first row writes even alone.
    for (const Case& c : std::vector<Case>{{true, true, false, 1, true},
                                           {false, true, false, 2, false},
                                           {true, false, false, 2, false},
                                           {true, true, true, 1, false},
                                           {true, true, true, 2, true}}) {
        StreamRig<CountingSynch> rig;
        rig.entity.initialized = c.initialized;
        rig.entity.bot = c.bot;
        // Both links are replaced after the stream has woken, which works because they are called
        // while serialising. They refer to c, which outlives the rig of the same pass.
        rig.stream->links.playStarted = [&] { return c.started; };
        rig.stream->links.roomPlayerCount = [&] { return c.players; };
        RealtimeStream out(true);
        rig.stream->OnSerializeView(out, {});
        EXPECT_EQ(out.Count() > 0, c.writes);
    }
}

TEST(PlayerSynchStream, SequenceGateDropsStaleAndMalformedPacketsWhole) {
    StreamRig<CountingSynch> rig;
    auto read = [&](RealtimeList values) {
        RealtimeStream in(std::move(values));
        rig.stream->OnSerializeView(in, {});
    };
    // 5 is accepted as the first packet; the repeated 5 and the older 4 are then refused because
    // neither is newer than 5.
    read(Packet(5));
    read(Packet(5));
    read(Packet(4));
    // 9 would be newer than 5, so only the string in the yaw slot can be the reason for refusing
    // this packet.
    RealtimeList bad = Packet(9);
    bad[3] = std::string("yaw");
    read(bad);
    read({});
    ASSERT_EQ(rig.synch->got.size(), 1u);
    EXPECT_EQ(rig.stream->LastReceivedSequence(), 5);  // the malformed packet took no number
    EXPECT_TRUE(rig.entity.autoHold);
    // 6 gets through only because the refused 9 was not stored as the last number. It also carries
    // auto hold off, which must reach the entity.
    read(Packet(6, "", false));
    EXPECT_EQ(rig.synch->got.size(), 2u);
    EXPECT_FALSE(rig.entity.autoHold);

    // Taking the stream over continues above what the readers saw.
    rig.stream->SyncSequenceFromReceived();
    // The last number received is 6, so the first one written after the takeover must be 7; the
    // start value near INT_MIN would look stale to readers.
    RealtimeStream out(true);
    rig.stream->OnSerializeView(out, {});
    EXPECT_EQ(out.Values()[0].AsInt32(), 7);
}

TEST(PlayerSynchStream, PacketsWithAPoseNotFiniteOrOutOfRangeAreDroppedAndLogged) {
    StreamRig<CountingSynch> rig;
    auto read = [&](RealtimeList values) {
        RealtimeStream in(std::move(values));
        rig.stream->OnSerializeView(in, {});
    };
    read(Packet(1));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A finite value beyond the limit, so the range check is tested apart from the checks for nan
    // and infinity.
    const float far = PlayerSynchStream::kMaxCoordinate * 2;
    int32_t seq = 2;
    // Spreads the bad values over the axes of position and movement and over the yaw, with
    // negative ones to show that the limit holds on both sides. The eight packets are numbered 2
    // to 9, all newer than 1, so the pose alone gets them refused.
    for (auto [index, value] : std::vector<std::pair<size_t, Realtime::RealtimeValue>>{
             {1, glm::vec3(nan, 0, 0)}, {1, glm::vec3(0, inf, 0)}, {1, glm::vec3(0, 0, -far)},
             {2, glm::vec3(nan, 0, 0)}, {2, glm::vec3(far, 0, 0)}, {3, nan}, {3, -inf}, {3, far}}) {
        RealtimeList bad = Packet(seq++);
        bad[index] = value;
        read(bad);
    }
    EXPECT_EQ(rig.synch->got.size(), 1u);
    EXPECT_EQ(rig.stream->LastReceivedSequence(), 1);  // a dropped packet takes no number
    EXPECT_EQ(rig.tw.CountContaining(Engine::LogType::Error, "[PlayerSynchStream] state packet"), 8);
    // The first bad packet already used number 2. A good packet with the same number is still
    // accepted, since the last number stayed at 1.
    read(Packet(2));
    EXPECT_EQ(rig.synch->got.size(), 2u);
}

// A number taken far ahead (or a writer counting from the start again) would hide every later
// packet: a run of packets that count up among themselves takes the sequence over.
TEST(PlayerSynchStream, ARunOfPacketsCountingUpTakesTheSequenceOverAfterAFarJump) {
    StreamRig<CountingSynch> rig;
    auto read = [&](int32_t seq) {
        RealtimeStream in(Packet(seq));
        rig.stream->OnSerializeView(in, {});
    };
    read(1);
    read(INT_MAX);  // far ahead, still newer than 1
    ASSERT_EQ(rig.synch->got.size(), 2u);
    // Sends 2 up to kResyncRun, which is kResyncRun - 1 packets and so one short of a full run.
    // With a run of 5 these would be 2, 3, 4 and 5, all refused, and 6 would then take the
    // sequence over.
    for (int32_t seq = 2; seq < 2 + PlayerSynchStream::kResyncRun - 1; ++seq) read(seq);
    EXPECT_EQ(rig.synch->got.size(), 2u);
    EXPECT_EQ(rig.stream->LastReceivedSequence(), INT_MAX);
    // The packet that completes the run is delivered itself, but the refused ones before it are
    // not delivered afterwards, so the count rises by one only.
    read(1 + PlayerSynchStream::kResyncRun);
    EXPECT_EQ(rig.synch->got.size(), 3u);
    EXPECT_EQ(rig.stream->LastReceivedSequence(), 1 + PlayerSynchStream::kResyncRun);
    EXPECT_TRUE(rig.tw.HasLineContaining("[PlayerSynchStream] sequence taken again"));
    read(2 + PlayerSynchStream::kResyncRun);
    EXPECT_EQ(rig.synch->got.size(), 4u);

    // Stale packets that do not count up (repeats, reordering) never take it over.
    for (int i = 0; i < 4 * PlayerSynchStream::kResyncRun; ++i) read(i % 2 == 0 ? 5 : 4);
    // In 5, 4, 5, 4 the numbers go up at most once before they fall again, so no run builds up
    // however many packets arrive.
    EXPECT_EQ(rig.synch->got.size(), 4u);
    EXPECT_EQ(rig.stream->LastReceivedSequence(), 2 + PlayerSynchStream::kResyncRun);
}

TEST(PlayerSynchStream, ABotThisClientOwnsIgnoresPackets) {
    StreamRig<CountingSynch> rig;
    // Both flags are needed for this case: the client drives its own bot, so incoming state must
    // not compete with it. The packet is otherwise valid and would be accepted.
    rig.entity.bot = true;
    rig.entity.mine = true;
    RealtimeStream in(Packet(1));
    rig.stream->OnSerializeView(in, {});
    EXPECT_TRUE(rig.synch->got.empty());
}

TEST(PlayerSynchStream, SequenceOrderWrapsWithoutOverflow) {
    struct Case {
        int32_t seq, last;
        bool newer;
    };
    // The last two rows are one step apart across the wrap: INT_MIN follows INT_MAX and counts as
    // newer although it is smaller. A plain seq > last would get both wrong, and a signed
    // subtraction would overflow.
    for (const Case& c : std::vector<Case>{{INT_MIN + 1, INT_MIN, true},
                                           {5, 4, true},
                                           {4, 4, false},
                                           {3, 4, false},
                                           {INT_MIN, INT_MAX, true},  // past the wrap
                                           {INT_MAX, INT_MIN, false}}) {
        EXPECT_EQ(PlayerSynchStream::IsNewer(c.seq, c.last), c.newer) << c.seq << " after " << c.last;
    }
}

// Serves only as an address that the target check can compare; its methods return neutral values.
struct FakeTargetable : ITargetable {
    CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return glm::vec3(0); }
};

// The stream works a packet's rotation and age out once for its synchronisers: each one ends where
// the same packets received one by one leave it, to the last bit.
template <class Synch>
void ExpectStreamedEqualsReceived() {
    // Each side has a world of its own. Both are stepped by the same number of frames, since the
    // exact comparisons below hold only while the two clocks agree.
    StreamRig<Synch> streamed;
    StreamRig<Synch> received;
    streamed.tw.Step(12);
    received.tw.Step(12);
    struct Sent {
        glm::vec3 position, movement;
        float yaw;
    };
    int32_t seq = 1;
    // The third packet jumps about 9 units from the second, and the yaws include a negative one
    // and one just below a full turn, so large corrections and angle wrapping are compared as well
    // as smooth motion.
    for (const Sent& sent : {Sent{{1, 0, 2}, {0.5f, 0, 0}, 30.0f}, Sent{{1.7f, 0, 2.2f}, {0.7f, 0, 0.2f}, 75.5f},
                             Sent{{9, 0, -3}, {0, 0, -1}, -120.25f}, Sent{{9.1f, 0, -3.4f}, {0.1f, 0, -0.4f}, 359.0f}}) {
        // Dates the packet 0.1 before the present server time, so that there is an age to make up
        // for.
        const double at = streamed.Now() - 0.1;
        ASSERT_EQ(at, received.Now() - 0.1);
        RealtimeStream in(RealtimeList{seq++, sent.position, sent.movement, sent.yaw, true, false, false, false, false,
                                       std::string(), false});
        // The send time travels in the message info and is not among the eleven values.
        streamed.stream->OnSerializeView(in, Realtime::MessageInfo{2, 0, at, 0});
        PlayerStatePacket p;
        p.timestamp = at;
        p.position = sent.position;
        p.movement = sent.movement;
        p.yaw = sent.yaw;
        p.moving = true;
        // This side gets only the raw yaw and timestamp, so the synchroniser has to derive
        // rotation and age by itself.
        received.synch->Receive(p);
        // Compares before stepping, so the first pass sees the state right after receipt and the
        // next two see it after one and two frames of movement.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(streamed.synch->TargetPosition(), received.synch->TargetPosition());
            EXPECT_EQ(streamed.go->transform()->position(), received.go->transform()->position());
            EXPECT_EQ(streamed.go->transform()->rotation(), received.go->transform()->rotation());
            streamed.tw.Step();
            received.tw.Step();
        }
    }
}

TEST(PlayerSynchStream, ASynchroniserFedByTheStreamMatchesOneGivenThePacketsDirectly) {
    {
        // All four runs fail at the same lines of the template, so the trace is what tells which
        // synchroniser differed.
        SCOPED_TRACE("Adaptive");
        ExpectStreamedEqualsReceived<PlayerMovementSynchAdaptive>();
    }
    {
        SCOPED_TRACE("Old");
        ExpectStreamedEqualsReceived<PlayerMovementSynchOld>();
    }
    {
        SCOPED_TRACE("Prediction1");
        ExpectStreamedEqualsReceived<PlayerMovementSynchPrediction1>();
    }
    {
        SCOPED_TRACE("Prediction2");
        ExpectStreamedEqualsReceived<PlayerMovementSynchPrediction2>();
    }
}

// Each synchroniser that takes the packet's flags sets the entity's target to the one the packet
// names (none for an empty or unknown id); ZTLike only while it is the active one.
TEST(PlayerSynchStream, EverySynchroniserOfAPacketSetsTheTargetItNames) {
    struct Case {
        const char* name;
        std::vector<MovementSynchType> slots;  // ZTLike in the Adaptive slot makes it the active one
        int setsPerPacket;
    };
    using T = MovementSynchType;
    // With five slots ZTLike is not the active one and leaves the target alone, which gives 4
    // sets. In the second row it is active, so it and Old both set the target, which gives 2.
    for (const Case& c : std::vector<Case>{{"all five", {T::Adaptive, T::Old, T::Prediction1, T::Prediction2, T::ZTLike}, 4},
                                           {"ZTLike active", {T::Old, T::ZTLike}, 2}}) {
        SCOPED_TRACE(c.name);
        StreamRig<CountingSynch> rig;
        FakeTargetable t1;
        rig.go->SetActive(false);
        // A second stream beside the rig's own, sharing its entity. Packets go only to this one,
        // so the rig's recording synchroniser adds nothing to the counts.
        auto* s = rig.go->AddComponent<PlayerSynchStream>();
        s->entity = &rig.entity;
        s->links.playStarted = [] { return true; };
        s->links.roomPlayerCount = [] { return 2; };
        s->links.findTargetable = [&](const std::string& id) -> ITargetable* { return id == "t1" ? &t1 : nullptr; };
        for (T slot : c.slots) {
            PlayerMovementSynch* synch = nullptr;
            // Only the second row has two slots, so the size is enough to tell that ZTLike is to
            // be listed under the Adaptive type.
            const bool ztActive = c.slots.size() == 2 && slot == T::ZTLike;
            switch (slot) {
                case T::Adaptive: synch = rig.go->AddComponent<PlayerMovementSynchAdaptive>(); break;
                case T::Old: synch = rig.go->AddComponent<PlayerMovementSynchOld>(); break;
                case T::Prediction1: synch = rig.go->AddComponent<PlayerMovementSynchPrediction1>(); break;
                case T::Prediction2: synch = rig.go->AddComponent<PlayerMovementSynchPrediction2>(); break;
                case T::ZTLike: synch = rig.go->AddComponent<PlayerMovementSynchZTLike>(); break;
            }
            s->synchControllersList.push_back({ztActive ? T::Adaptive : slot, synch});
        }
        rig.go->SetActive(true);
        int32_t seq = 1;
        for (auto [id, expected] : std::vector<std::pair<std::string, ITargetable*>>{{"t1", &t1}, {"", nullptr}, {"t2", nullptr}, {"t1", &t1}}) {
            // Starts from the wrong target where possible: t1 before an empty id, none before t1.
            // For t2 both the old and the expected target are null, so there only the count shows
            // that it was set.
            rig.entity.target = id.empty() ? &t1 : nullptr;  // stale: every packet sets it
            const int before = rig.entity.targetSets;
            RealtimeStream in(Packet(seq++, id));
            s->OnSerializeView(in, {});
            EXPECT_EQ(rig.entity.targetSets - before, c.setsPerPacket) << id;
            EXPECT_EQ(rig.entity.target, expected) << id;
        }
        EXPECT_TRUE(rig.entity.immortal);
        EXPECT_TRUE(rig.entity.shooting);
    }
}

}  // namespace
