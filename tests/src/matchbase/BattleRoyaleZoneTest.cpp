/*
 * Runs a battle-royale zone through its stages and checks the walk, the timetable and the damage.
 * MakeZone builds a small scene; a test then selects a scenario, starts the zone and steps
 * simulated time before reading size, position and hits. ZoneOnHub puts two clients in one room,
 * where they share a timetable through the room property "zi", while ZoneAlone runs one offline
 * client for edge geometry, scenario choice, health loss and the vane. The zones read the
 * fixtures' round and offline flags through pointers, so a test can flip them mid-run. A timetable
 * exists only once the zone has both a scenario and a start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/settings/Defs.h"
#include "matchbase/BattleRoyaleVaneZone.h"
#include "matchbase/BattleRoyaleZone.h"
#include "matchbase/IDamageable.h"
#include "matchbase/IRegisteredUnits.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/KillZoneCollideDetector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeRoom.h"
#include "support/TestHub.h"

using namespace Quillory::Match;
using CombatConstructionSystem::DamageParams;
using CombatConstructionSystem::IDamageable;
using CombatConstructionSystem::IDamageDealer;

namespace {

// A player entity as the zone sees it: registered, damageable, controlled here or not.
class ZonePlayer : public Engine::Behaviour, public IRegisteredPlayer, public IDamageable, public IDamageDealer {
public:
    std::string id = "p";
    bool mine = true;
    bool killed = false;
    // One entry per ApplyDamage call, with dealers filled in step: hits[i] came from dealers[i].
    std::vector<float> hits;
    std::vector<std::string> dealers;

    std::string PlayerId() const override { return id; }
    IDamageable* Damageable() override { return this; }
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return killed; }
    std::string DamagableId() const override { return id; }
    // Only maxHealth is filled in. With 100 here, the first stage's share of 0.1 comes to 10 per
    // tick, the number the damage test expects.
    CombatConstructionSystem::DamageableParameters Parameters() const override {
        CombatConstructionSystem::DamageableParameters p;
        p.maxHealth = [] { return 100.0f; };
        return p;
    }
    // Records the call and nothing more: no health is kept and killed does not change, so hits go
    // on until the test sets killed itself. A null dealer is stored as an empty string, which
    // keeps both lists the same length.
    void ApplyDamage(float amount, IDamageDealer* dealer, const DamageParams*) override {
        hits.push_back(amount);
        dealers.push_back(dealer ? dealer->idDealer() : "");
    }
    std::string idDealer() const override { return id; }
    int32_t CurrentTeam() const override { return 1; }
    bool IsMine() const override { return mine; }
    // The dealer interface asks through a const method yet wants a mutable pointer, hence the
    // cast. The non-const overload above serves IRegisteredPlayer.
    IDamageable* Damageable() const override { return const_cast<ZonePlayer*>(this); }
};

// Plain pointers into the world that built the scene; the struct owns none of them. The size is
// read from zone and the position from main.
struct ZoneScene {
    BattleRoyaleZone* zone = nullptr;
    InGameTargets* targets = nullptr;
    Engine::Transform* main = nullptr;
};

// The zone under its moving root, with two stages: size 20 → 10 towards (10, 0, 0) over 10 s,
// pause 5 s; then → 4 towards (10, 0, 10) over 10 s, pause 5 s.
ZoneScene MakeZone(Engine::World& w, bool* round, bool* offline) {
    ZoneScene s;
    s.targets = w.CreateGameObject("Targets")->AddComponent<InGameTargets>();
    auto* root = w.CreateGameObject("ZoneRoot");
    s.main = root->transform();
    auto* p1 = w.CreateGameObject("P1");
    p1->transform()->SetPosition({10, 0, 0});
    auto* p2 = w.CreateGameObject("P2");
    p2->transform()->SetPosition({10, 0, 10});
    auto* poi = w.CreateGameObject("Poi");
    // The height of 7 is there to be dropped: the scenario test gets this point back as (3, 0, 4).
    poi->transform()->SetPosition({3, 7, 4});
    auto* go = w.CreateGameObject("Zone", root->transform());
    // Kept inactive until the fields below are set, so the components wake with their transform,
    // detector, scenarios and links in place.
    go->SetActive(false);
    auto* detector = go->AddComponent<KillZoneCollideDetector>();
    s.zone = go->AddComponent<BattleRoyaleZone>();
    s.zone->_mainZoneTransform = root->transform();
    s.zone->zoneCollideDetector = detector;
    ZoneScenario scenario;
    scenario.firstZoneSize = 20;
    // The first number is the share of maximum health lost per tick. Both stages together last 2 ×
    // (10 + 5) = 30 s, which the timetable tests check.
    scenario.zoneStages = {ZoneStage{0.1f, p1->transform(), 10, 10, 5}, ZoneStage{0.2f, p2->transform(), 4, 10, 5}};
    scenario.finalZoneBotPointsOFInterests = {{PointOfInterestType::Grass, poi->transform()}};
    s.zone->zoneScenarios = {scenario};
    // The lambdas read through the pointer on each call, so a flag changed by a test counts from
    // the next query on. The bools must outlive the zone.
    s.zone->links.roundInProgress = [round] { return *round; };
    s.zone->links.isOfflineMode = [offline] { return *offline; };
    // Size is a diameter: scale 20, the same as firstZoneSize, means a radius of 10.
    go->transform()->SetLocalScale(glm::vec3(20));
    go->SetActive(true);
    return s;
}

// Sets the id before registering, since the registry finds players by PlayerId(). The world owns
// the player; the test uses the pointer to move it and read its hits.
ZonePlayer* AddPlayer(Engine::World& w, InGameTargets& targets, const std::string& id, glm::vec3 at) {
    auto* p = w.CreateGameObject(id)->AddComponent<ZonePlayer>();
    p->id = id;
    p->transform()->SetPosition(at);
    targets.RegisterPlayer(*p);
    return p;
}

// Reads "zi" as one client sees it. No room, no such property and a value of another type all give
// the empty string, so callers can't tell these apart.
std::string RoomZi(Realtime::RealtimeClient& c) {
    const auto* room = c.CurrentRoom();
    const auto* v = room ? room->properties.Find("zi") : nullptr;
    return v && v->Type() == Realtime::ValueType::String ? v->AsString() : "";
}

// Two clients in one room with a scene each. Both zones point to the same round and offline flags,
// so changing one changes it for both clients.
class ZoneOnHub : public ::testing::Test {
protected:
    Testing::TestHub rig;
    bool round = true;
    bool offline = false;
    std::vector<ZoneScene> scenes;

    void SetUp() override {
        for (size_t i = 0; i < 2; ++i) {
            auto& tw = rig.AddClient();
            // Makes this client's world the current one while its scene is built.
            Engine::World::Scope s(tw.world());
            scenes.push_back(MakeZone(tw.world(), &round, &offline));
        }
        // A failed ASSERT in SetUp keeps the test body from running with a client outside the
        // room.
        for (size_t i = 0; i < 2; ++i) ASSERT_TRUE(rig.ConnectAndJoin(i, "match"));
        rig.Step(2);
    }
    // Runs f inside client i's world. The plain auto return type yields a copy, so a Timetable()
    // taken this way stays a snapshot while the zone steps on.
    template <class F>
    auto On(size_t i, F f) {
        Engine::World::Scope s(rig.World(i).world());
        return f(scenes[i]);
    }
    void Start(size_t i) {
        On(i, [](ZoneScene& z) {
            z.zone->SelectScenario(0);
            z.zone->StartZone();
        });
    }
    // Converts to steps at 60 per second. Adding 0.5 rounds where the cast alone would truncate,
    // so 1.4 s gives 84 steps even if the product falls just short of 84.
    void Seconds(double s) { rig.Step(static_cast<int>(s * 60 + 0.5)); }
};

// Client 1 starts about 12 s after client 0 and must still follow the same schedule, taken from
// the room property and not from its own start.
TEST_F(ZoneOnHub, ALateClientReadsTheWrittenTimetableAndWalksInStep) {
    Start(0);
    rig.Step(3);
    const std::string zi = RoomZi(rig.Client(1));
    ASSERT_FALSE(zi.empty()) << "the first client publishes its timetable";
    Seconds(12);  // into the first pause
    Start(1);
    rig.Step(1);
    On(1, [&](ZoneScene& z) {
        EXPECT_EQ(z.zone->CurrentStageIndex(), 0);
        EXPECT_FLOAT_EQ(z.zone->CurrentSize(), 10) << "a pausing stage shows its end state at once";
        EXPECT_NEAR(z.main->position().x, 10, 1e-4);
    });
    const auto t0 = On(0, [](ZoneScene& z) { return z.zone->Timetable(); });
    const auto t1 = On(1, [](ZoneScene& z) { return z.zone->Timetable(); });
    ASSERT_EQ(t0.size(), 2u);
    ASSERT_EQ(t1.size(), 2u);
    // Equal to double precision, so the published text has to carry the times without losing
    // digits.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(t0[i].timeStampStartMove, t1[i].timeStampStartMove);
        EXPECT_DOUBLE_EQ(t0[i].timeStampEndPause, t1[i].timeStampEndPause);
    }
    // The first move lasts its 10 s, and the second begins the moment the first pause ends, with
    // no gap.
    EXPECT_DOUBLE_EQ(t0[0].timeStampEndMove - t0[0].timeStampStartMove, 10);
    EXPECT_DOUBLE_EQ(t0[1].timeStampStartMove, t0[0].timeStampEndPause);
    // About 20 s after the start. The second move runs from 15 to 25 s, so half of 10 → 4 gives
    // size 7, half of z 0 → 10 gives 5, and the radius is 7 / 2 = 3.5. The tolerances absorb the
    // few extra steps taken above.
    Seconds(8);  // halfway through the second move on both
    for (size_t i = 0; i < 2; ++i) {
        On(i, [&](ZoneScene& z) {
            EXPECT_EQ(z.zone->CurrentStageIndex(), 1);
            EXPECT_NEAR(z.zone->CurrentSize(), 7, 0.05) << "client " << i;
            EXPECT_NEAR(z.main->position().z, 5, 0.1) << "client " << i;
            EXPECT_NEAR(z.zone->Radius(), 3.5, 0.03);
        });
    }
    Seconds(10);  // past the last pause: the walk ends at the last stage's point and scale
    for (size_t i = 0; i < 2; ++i) {
        On(i, [&](ZoneScene& z) {
            EXPECT_TRUE(z.zone->IsPastFirstStage());
            EXPECT_NEAR(z.zone->CurrentSize(), 4, 0.01);
            EXPECT_NEAR(z.main->position().z, 10, 0.01);
        });
    }
}

TEST_F(ZoneOnHub, SimultaneousWritersAgreeOnTheFirstWrite) {
    // Both build a timetable before either sees a "zi": the expected-value check lets only the
    // first write land, and the other client reads it back.
    Start(0);
    Start(1);
    rig.Step(6);
    const auto t0 = On(0, [](ZoneScene& z) { return z.zone->Timetable(); });
    const auto t1 = On(1, [](ZoneScene& z) { return z.zone->Timetable(); });
    ASSERT_EQ(t0.size(), 2u);
    ASSERT_EQ(t1.size(), 2u);
    EXPECT_DOUBLE_EQ(t0[0].timeStampStartMove, t1[0].timeStampStartMove);
    EXPECT_DOUBLE_EQ(t0[1].timeStampEndPause, t1[1].timeStampEndPause);
    EXPECT_EQ(RoomZi(rig.Client(0)), RoomZi(rig.Client(1)));
}

TEST_F(ZoneOnHub, AForgedOrMalformedTimetableFallsBackToALocalOne) {
    // Two stages need six numbers, three each: move start, move end, pause end. The entries break
    // this by syntax, by a count of 3 or 5, by descending times, by a string among the numbers, by
    // being an object, and by a number too large for a double.
    const std::vector<std::string> bad = {
        "not json", "[1,2,3]", "[1,2,3,4,5]", "[3,2,1,4,5,6]", "[1,2,\"x\",4,5,6]", "{\"a\":1}", "[1,2,3,4,5,1e999]",
    };
    for (const auto& text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(BattleRoyaleZone::ParseTimetable(text, 2).has_value());
    }
    // Equal neighbours are valid, because a stage starts exactly when the previous pause ends:
    // here both are 3.
    EXPECT_TRUE(BattleRoyaleZone::ParseTimetable("[1,2,3,3,5,6]", 2).has_value());

    // The room owner (client 0) holds a timetable of one stage; client 1's scenario has two.
    rig.Client(0).SetRoomProperties({{"zi", Realtime::RealtimeValue("[0,1,2]")}});
    rig.Step(3);
    Start(1);
    rig.Step(2);
    On(1, [&](ZoneScene& z) {
        const auto& t = z.zone->Timetable();
        ASSERT_EQ(t.size(), 2u);
        // Two steps, about 0.03 s, have passed since the start, so a table built on this client's
        // clock begins within 0.1 s of now.
        const double now = Realtime::RealtimeClient::Instance().ServerTime();
        EXPECT_NEAR(t[0].timeStampStartMove, now, 0.1) << "built from this client's stages and clock";
        EXPECT_DOUBLE_EQ(t[1].timeStampEndPause - t[0].timeStampStartMove, 30);
    });
    EXPECT_TRUE(rig.World(1).HasLineContaining("\"zi\" is not a timetable"));
    EXPECT_EQ(RoomZi(rig.Client(0)), "[0,1,2]") << "a present value is never overwritten";
}

TEST_F(ZoneOnHub, OfflineTheRoomPropertyIsNeitherReadNorWritten) {
    offline = true;
    // Six numbers in order, but with a start of 0, so a zone that used them would fail the
    // greater-than-zero check below.
    rig.Client(0).SetRoomProperties({{"zi", Realtime::RealtimeValue("[0,0,0,0,0,0]")}});
    rig.Step(3);
    Start(1);
    rig.Step(2);
    On(1, [](ZoneScene& z) {
        ASSERT_EQ(z.zone->Timetable().size(), 2u);
        EXPECT_GT(z.zone->Timetable()[0].timeStampStartMove, 0);
    });
    EXPECT_EQ(RoomZi(rig.Client(1)), "[0,0,0,0,0,0]");
    // Empties the property before the owner starts, so that anything client 0 published would show
    // up in RoomZi.
    rig.Client(0).SetRoomProperties({{"zi", Realtime::RealtimeValue()}});
    rig.Step(3);
    Start(0);
    rig.Step(3);
    EXPECT_EQ(RoomZi(rig.Client(1)), "") << "offline the owner publishes nothing";
}

// One client alone, for the tests and the damage.
class ZoneAlone : public ::testing::Test {
protected:
    // Member order matters: the world and its scope come first, then the flags, because MakeZone
    // builds in that world and takes the flags' addresses.
    Testing::TestWorld tw;
    Engine::World::Scope scope{tw.world()};
    bool round = true;
    bool offline = true;
    ZoneScene z = MakeZone(tw.world(), &round, &offline);
    void Seconds(double s) { tw.Step(static_cast<int>(s * 60 + 0.5)); }
};

// The edge itself counts as inside, and far outside needs a margin: 10.3 is only outside, 10.5 is
// both. DistanceToEdge is signed, so a distance of 20 gives 10 - 20 = -10.
TEST_F(ZoneAlone, OutsideAndFarOutsideAtTheEdge) {
    // Radius 10 around the origin.
    struct Case {
        float distance;
        bool outside, farOutside;
    } cases[] = {{0, false, false}, {10, false, false}, {10.3f, true, false}, {10.5f, true, true}, {20, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        const glm::vec3 p(0, 0, c.distance);
        EXPECT_EQ(z.zone->IsOutside(p), c.outside);
        EXPECT_EQ(z.zone->IsFarOutside(p), c.farOutside);
        EXPECT_NEAR(z.zone->DistanceToEdge(p), 10 - c.distance, 1e-5);
    }
    // The second argument moves the far threshold: 10.3 is not far by default but is with 5.
    EXPECT_TRUE(z.zone->IsFarOutside(glm::vec3(0, 0, 10.3f), 5));
}

TEST_F(ZoneAlone, ScenarioChoiceIsTakenOnceAndOnlyInRange) {
    z.zone->SelectScenario(3);
    EXPECT_FALSE(z.zone->IsScenarioSelected()) << "an index past the list is ignored";
    EXPECT_TRUE(tw.HasLineContaining("out of range"));
    z.zone->SelectScenario(0);
    EXPECT_TRUE(z.zone->IsScenarioSelected());
    // Makes index 1 valid, so the refusal that follows comes from the earlier choice and not from
    // the range check.
    z.zone->zoneScenarios.push_back({});
    z.zone->SelectScenario(1);
    EXPECT_EQ(z.zone->CurrentScenarioIndex(), 0);
    const auto grass = z.zone->GetFinalZonePoints(PointOfInterestType::Grass);
    ASSERT_EQ(grass.size(), 1u);
    EXPECT_EQ(grass[0], glm::vec3(3, 0, 4));
    // A type without points gives an empty list and a log line that names it.
    EXPECT_TRUE(z.zone->GetFinalZonePoints(PointOfInterestType::Attack).empty());
    EXPECT_TRUE(tw.HasLineContaining("ТИПА: Attack"));
    z.zone->zoneScenarios.clear();
    EXPECT_EQ(z.zone->ScenarioCount(), 0);
}

TEST_F(ZoneAlone, StartingBeforeTheScenarioWaitsForIt) {
    // The start is remembered: three seconds without a scenario build no timetable, and the
    // selection alone then sets the zone going within two steps.
    z.zone->StartZone();
    Seconds(3);
    EXPECT_TRUE(z.zone->Timetable().empty());
    EXPECT_FALSE(z.zone->IsPastFirstStage());
    z.zone->SelectScenario(0);
    tw.Step(2);
    ASSERT_EQ(z.zone->Timetable().size(), 2u);
}

TEST_F(ZoneAlone, OutsidePlayersLoseAShareOfTheirHealthOnTheZonesBeat) {
    ZonePlayer* me = AddPlayer(tw.world(), *z.targets, "me", {0, 0, 30});
    ZonePlayer* other = AddPlayer(tw.world(), *z.targets, "other", {0, 0, 30});
    other->mine = false;
    z.zone->SelectScenario(0);
    z.zone->StartZone();
    Seconds(1.4);
    EXPECT_TRUE(me->hits.empty()) << "the first tick waits 1.5 s";
    Seconds(0.2);
    ASSERT_EQ(me->hits.size(), 1u);
    EXPECT_FLOAT_EQ(me->hits[0], 10);
    EXPECT_EQ(me->dealers[0], "BattleRoyaleZone");
    // Ticks land at about 1.5, 2.5 and 3.5 s, so 3.6 s in there are three.
    Seconds(2);
    EXPECT_EQ(me->hits.size(), 3u);
    EXPECT_TRUE(other->hits.empty()) << "an entity another client controls is that client's to hurt";

    // The zone is still moving here. By 5.6 s its centre is at x = 5.6 and its radius is 7.2, so
    // the origin remains inside.
    me->transform()->SetPosition({0, 0, 0});
    Seconds(2);
    EXPECT_EQ(me->hits.size(), 3u) << "back inside stops the ticks";
    me->transform()->SetPosition({0, 0, 30});
    // The next tick lands between 1.6 and 1.9 s after this move, slightly later than the first one
    // did after the start.
    Seconds(1.6);
    EXPECT_EQ(me->hits.size(), 3u) << "leaving again waits 1.5 s before the first tick";
    Seconds(0.3);
    EXPECT_EQ(me->hits.size(), 4u);

    round = false;
    Seconds(2);
    EXPECT_EQ(me->hits.size(), 4u) << "no damage outside the round";
    EXPECT_TRUE(z.zone->IsDamaging("me")) << "but the routine keeps running";
    // With the round on again, the killed flag alone holds the damage back.
    round = true;
    me->killed = true;
    Seconds(2);
    EXPECT_EQ(me->hits.size(), 4u);
}

TEST_F(ZoneAlone, APlayerRegisteredAfterTheStartIsHurtToo) {
    z.zone->SelectScenario(0);
    z.zone->StartZone();
    Seconds(1);
    ZonePlayer* late = AddPlayer(tw.world(), *z.targets, "late", {0, 0, 30});
    // Long enough for the 1.5 s wait before a first tick, counted from the late registration.
    Seconds(2);
    EXPECT_FALSE(late->hits.empty());
}

TEST_F(ZoneAlone, TheDemoConfigurationShrinksLaterStagesTowardsNothing) {
    // A process-wide flag, so it is put back at the end. The check in between is an EXPECT, which
    // does not return early, so a failure still reaches the reset.
    Core::Defs::SetIsDemoBuild(true);
    z.zone->SelectScenario(0);
    z.zone->StartZone();
    // Halfway from 10 to 0 is 5; the stage's ordinary target of 4 would give 7.
    Seconds(20);  // halfway through the second move
    EXPECT_NEAR(z.zone->CurrentSize(), 5, 0.05);
    Core::Defs::SetIsDemoBuild(false);
}

TEST_F(ZoneAlone, TheVaneShowsTheFirstDirectionOnce) {
    // The zone's root starts at the origin; the first stage moves to (10, 0, 0): right of a vane
    // standing at the origin.
    auto* go = tw.world().CreateGameObject("Vane");
    go->SetActive(false);
    auto* up = tw.world().CreateGameObject("Up");
    auto* right = tw.world().CreateGameObject("Right");
    auto* rightAlt = tw.world().CreateGameObject("RightAlt");
    auto* vane = go->AddComponent<BattleRoyaleVaneZone>();
    vane->directionObjects = {DirectionVane{Direction::Up, false, up, nullptr},
                              DirectionVane{Direction::Right, true, right, rightAlt}};
    go->SetActive(true);
    // Waking hides the configured objects, whichever direction they stand for.
    EXPECT_FALSE(up->activeSelf());
    EXPECT_FALSE(right->activeSelf());
    EXPECT_FALSE(rightAlt->activeSelf());
    z.zone->SelectScenario(0);
    z.zone->StartZone();
    // Nothing here connects the vane to the zone: starting the zone is enough for the vane to
    // receive its first direction.
    tw.Step(2);
    EXPECT_TRUE(rightAlt->activeSelf()) << "toLeft picks the other object";
    EXPECT_FALSE(right->activeSelf());
    vane->ShowDirection({0, 0, 0}, {0, 0, 10});
    EXPECT_FALSE(up->activeSelf()) << "one direction per match";

    // The larger offset decides, z for Up and Down, x for Left and Right. Seen from the origin,
    // (-10, 0, 9) is Left since 10 > 9, and (-10, 0, 11) is Up since 11 > 10.
    struct Case {
        glm::vec3 target;
        Direction expected;
    } cases[] = {{{0, 0, 10}, Direction::Up}, {{10, 0, 0}, Direction::Right}, {{0, 0, -10}, Direction::Down},
                 {{-10, 0, 0}, Direction::Left}, {{-10, 0, 9}, Direction::Left}, {{-10, 0, 11}, Direction::Up}};
    for (const auto& c : cases) {
        EXPECT_EQ(BattleRoyaleVaneZone::DirectionTo(glm::vec3(0), c.target), c.expected);
    }
}

}  // namespace
