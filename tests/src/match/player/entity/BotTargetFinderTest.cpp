#include <gtest/gtest.h>

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "PlayerRig.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"

using namespace Quillory::Match;
using Testing::PlayerRig;

namespace {

// A target that is not a player and has no body of its own.
struct Mob : CombatConstructionSystem::IDamageable, ITargetable {
    Engine::Transform* t = nullptr;
    Engine::Transform* mainTransform() const override { return t; }
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return "mob"; }
    CombatConstructionSystem::IDamageable* Damageable() const override { return const_cast<Mob*>(this); }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return {}; }
};

// The room owner's client runs a bot "hunter" at the origin; others are spawned per test.
class BotTargetFinderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(rig.Join(0, 1, "owner"));
        hunter = &Spawn("hunter", 1, {0, 0, 0});
        hunter->characterView->targetFindDistance = 20;
        finder.Init(hunter);
    }
    PlayerBaseEntity& Spawn(const std::string& id, int32_t team, glm::vec3 at) {
        rig.Spawn(0, at, {true, id, team, id});
        rig.hub.Step(2);
        return rig.Bot(0, id);
    }
    std::vector<InGameTargets::TargetRecord> Records(std::initializer_list<PlayerBaseEntity*> es) {
        std::vector<InGameTargets::TargetRecord> r;
        for (auto* e : es) r.push_back({e, 0});
        return r;
    }
    std::string Id(ITargetable* t) { return t ? t->Damageable()->DamagableId() : "none"; }
    void OnPlayerLayer(PlayerBaseEntity& e) {
        e.gameObject()->SetLayer(Engine::LayerMask::NameToLayer("Player"));
    }
    PlayerRig rig{1};
    PlayerBaseEntity* hunter = nullptr;
    BotTargetFinder finder;
};

TEST_F(BotTargetFinderTest, TheScreenBoxIsNarrowerThanTheRange) {
    EXPECT_EQ(finder.Box(), glm::vec2(6, 20));
    PlayerBaseEntity& side = Spawn("side", 2, {7, 0, 0});
    PlayerBaseEntity& ahead = Spawn("ahead", 2, {5, 0, 15});
    rig.On(0, [&] {
        EXPECT_FALSE(finder.IsTargetVisible(&side));
        EXPECT_TRUE(finder.IsTargetVisible(&ahead));
    });
}

// A bot sees another bot as the target check sees a target, within the bots' own radius: in the
// box, near enough, neither invisible nor protected, nor of its own team.
TEST_F(BotTargetFinderTest, ABotSeesAnotherBotInTheBoxWithinItsRadius) {
    struct Case {
        const char* name;
        glm::vec3 at;
        int32_t team;
        bool invisible, immortal, seen;
    };
    const Case cases[] = {
        {"ahead", {2, 0, 15}, 2, false, false, true},
        {"beyond the radius", {0, 0, 19.5f}, 2, false, false, false},
        {"beside the box", {6.5f, 0, 3}, 2, false, false, false},
        {"invisible", {0, 0, 5}, 2, true, false, false},
        {"protected", {0, 0, 5}, 2, false, true, false},
        {"teammate", {0, 0, 5}, 1, false, false, false},
    };
    for (const Case& c : cases) {
        PlayerBaseEntity& other = Spawn(c.name, c.team, c.at);
        rig.On(0, [&] {
            if (c.invisible) other.characterView->SetInvisible(true, true);
            other.SetImmortal(c.immortal);
            EXPECT_EQ(finder.SeesBot(&other, finder.BotPosition(), hunter), c.seen) << c.name;
            EXPECT_FALSE(finder.SeesBot(nullptr, finder.BotPosition(), hunter));
        });
    }
}

TEST_F(BotTargetFinderTest, APlayerAlwaysOutscoresAMob) {
    PlayerBaseEntity& player = Spawn("p", 2, {0, 0, 10});
    Mob mob;
    rig.On(0, [&] {
        mob.t = Engine::World::Current().CreateGameObject("Mob")->transform();
        mob.t->SetPosition({0, 0, 1});
        // Nearer and inside 12 units squared gives the mob 2 points; the player's kind alone gives 3.
        EXPECT_EQ(finder.CompareCandidates(&mob, &player), 1);
        EXPECT_EQ(finder.CompareCandidates(&player, &mob), -1);
    });
}

// A mob's shot counts when it meets a player behind it. Among clear shots the farther player wins
// over the nearer mob; a player without one leaves the clear shot to a mob behind it.
TEST_F(BotTargetFinderTest, AmongClearShotsAPlayerComesBeforeANearerMob) {
    const glm::vec3 m = finder.Muzzle();
    PlayerBaseEntity& player = Spawn("p", 2, {m.x, 0, m.z + 8});
    PlayerBaseEntity& backstop = Spawn("backstop", 3, {m.x + 7, 0, m.z + 9.8f});
    OnPlayerLayer(player);
    OnPlayerLayer(backstop);
    rig.hub.Step(1);
    Mob mob;
    ITargetable* t = nullptr;
    const auto find = [&](glm::vec3 mobAt) {
        rig.On(0, [&] {
            if (!mob.t) mob.t = Engine::World::Current().CreateGameObject("Mob")->transform();
            // Its aim point level with the muzzle.
            mob.t->SetPosition({mobAt.x, m.y - 0.5f, mobAt.z});
            std::vector<InGameTargets::TargetRecord> records{{&player, 0}, {&mob, 0}};
            t = finder.FindTarget(records);
        });
    };
    find({m.x, 0, m.z + 2});
    EXPECT_EQ(Id(t), "p") << "the mob's line goes on into the player";
    player.gameObject()->SetLayer(0);
    rig.hub.Step(1);
    // Farther than the player now, so the nearest-first fallback would give the player.
    find({m.x + 5, 0, m.z + 7});
    EXPECT_EQ(Id(t), "mob") << "the mob's line goes on into the backstop";
}

TEST_F(BotTargetFinderTest, ClearShotFirstThenTheFirstReachableThenTheNearest) {
    PlayerBaseEntity& nearBot = Spawn("near", 2, {0, 0, 4});
    PlayerBaseEntity& farBot = Spawn("far", 2, {0, 0, 8});
    ITargetable* t = nullptr;
    auto records = Records({&farBot, &nearBot});
    // Both stand on the default layer: no clear shot, no reachable line: the nearest valid one.
    rig.On(0, [&] { t = finder.FindTarget(records); });
    EXPECT_EQ(Id(t), "near");
    EXPECT_EQ(Id(records.front().target.Get()), "near") << "records are sorted in place";
    auto none = Records({});
    rig.On(0, [&] { EXPECT_EQ(finder.FindTarget(none), nullptr); });
    // Only the far one stands where a shot counts: it has the clear shot.
    nearBot.transform()->SetPosition({3, 0, 4});
    OnPlayerLayer(farBot);
    records = Records({&nearBot, &farBot});
    rig.On(0, [&] { t = finder.FindTarget(records); });
    EXPECT_EQ(Id(t), "far");
}

// The records come back nearest first, and targets at the same distance keep the order they came
// in.
TEST_F(BotTargetFinderTest, RecordsAreSortedNearestFirstAndTiesKeepTheirOrder) {
    PlayerBaseEntity& a = Spawn("a", 2, {3, 0, 4});
    PlayerBaseEntity& b = Spawn("b", 2, {-3, 0, 4});
    PlayerBaseEntity& c = Spawn("c", 2, {0, 0, 9});
    PlayerBaseEntity& d = Spawn("d", 2, {0, 0, 2});
    PlayerBaseEntity& e = Spawn("e", 2, {4, 0, -3});
    const auto order = [&](std::vector<InGameTargets::TargetRecord>& records) {
        rig.On(0, [&] { finder.FindTarget(records); });
        std::string ids;
        for (const auto& r : records) ids += Id(r.target.Get());
        return ids;
    };
    auto records = Records({&c, &a, &d, &b, &e});
    EXPECT_EQ(order(records), "dabec");
    records = Records({&e, &c, &b, &d, &a});
    EXPECT_EQ(order(records), "debac");
    records = Records({&b, &e, &a, &c, &d});
    EXPECT_EQ(order(records), "dbeac");
}

// Lists short and long, scrambled, with many equal distances: the records come back as a stable
// sort by distance leaves them.
TEST_F(BotTargetFinderTest, ListsOfEveryLengthComeBackAsAStableSortLeavesThem) {
    const size_t lengths[] = {2, 3, 17, 64, 65, 150};
    for (size_t n : lengths) {
        std::vector<Mob> mobs(n);
        std::vector<InGameTargets::TargetRecord> records;
        rig.On(0, [&] {
            for (size_t i = 0; i < n; ++i) {
                mobs[i].t = Engine::World::Current().CreateGameObject("Mob")->transform();
                // Seven distances, so most share theirs with others; the list starts in a scrambled order.
                mobs[i].t->SetPosition({0, 0, 2.0f + static_cast<float>((i * 5) % 7)});
            }
        });
        for (size_t i = 0; i < n; ++i) records.push_back({&mobs[(i * 7 + 3) % n], 0});
        std::vector<ITargetable*> want;
        for (const auto& r : records) want.push_back(r.target.Get());
        std::stable_sort(want.begin(), want.end(), [](ITargetable* a, ITargetable* b) {
            return a->Damageable()->mainTransform()->position().z < b->Damageable()->mainTransform()->position().z;
        });
        rig.On(0, [&] { finder.FindTarget(records); });
        ASSERT_EQ(records.size(), n);
        for (size_t i = 0; i < n; ++i) EXPECT_EQ(records[i].target.Get(), want[i]) << n << " records, place " << i;
    }
}

// The distance a record carries from an earlier search decides nothing: a lone record is measured
// where it stands, and a list is measured anew.
TEST_F(BotTargetFinderTest, ARecordsOldDistanceDecidesNothing) {
    PlayerBaseEntity& near = Spawn("near", 2, {0, 0, 4});
    PlayerBaseEntity& far = Spawn("far", 2, {0, 0, 30});
    struct Case {
        std::vector<PlayerBaseEntity*> targets;
        float carried;
        const char* found;
    };
    const Case cases[] = {
        {{&near}, 1e6f, "near"},
        {{&far}, 1, "none"},
        {{&far, &near}, 1e6f, "near"},
        {{&near, &far}, 1e6f, "near"},
    };
    for (const Case& c : cases) {
        std::vector<InGameTargets::TargetRecord> records;
        for (PlayerBaseEntity* e : c.targets) records.push_back({e, c.carried});
        ITargetable* t = nullptr;
        rig.On(0, [&] { t = finder.FindTarget(records); });
        EXPECT_EQ(Id(t), c.found) << c.targets.size() << " records carrying " << c.carried;
    }
}

TEST_F(BotTargetFinderTest, BattleRoyaleLeavesWeakBotsAloneButNotHumans) {
    PlayerBaseEntity& weakBot = Spawn("weak", 2, {0, 0, 4});
    OnPlayerLayer(weakBot);
    weakBot.SetCurrentHealth(0.4f * weakBot.MaxHealth());
    ITargetable* t = nullptr;
    auto records = Records({&weakBot});
    rig.On(0, [&] { t = finder.FindBattleRoyaleTarget(records); });
    EXPECT_EQ(t, nullptr);
    rig.On(0, [&] { t = finder.FindTarget(records); });
    EXPECT_EQ(Id(t), "weak");
    weakBot.SetCurrentHealth(0.41f * weakBot.MaxHealth());
    rig.On(0, [&] { t = finder.FindBattleRoyaleTarget(records); });
    EXPECT_EQ(Id(t), "weak");
}

TEST_F(BotTargetFinderTest, AClearShotAtCloseRangeNeedsNoLineAndNoTurn) {
    PlayerBaseEntity& close = Spawn("close", 2, {1, 0, 1});
    Engine::Transform* aim = hunter->Weapon()->aimPoint.Get();
    const glm::quat before = aim->rotation();
    rig.On(0, [&] { EXPECT_TRUE(finder.HasClearShot(&close, true)); });
    EXPECT_EQ(aim->rotation(), before);
    PlayerBaseEntity& far = Spawn("far", 2, {0, 0, 6});
    rig.On(0, [&] { EXPECT_FALSE(finder.HasClearShot(&far, true)); });
    OnPlayerLayer(far);
    rig.On(0, [&] { EXPECT_TRUE(finder.HasClearShot(&far, true)); });
}

// The aiming alone (for a caller that reads no answer) leaves the weapon's aim point and the muzzle
// as the whole test does, for targets ahead, aside, behind and too close to need a turn.
TEST_F(BotTargetFinderTest, AimingWithoutTheRaysLeavesWhatTheWholeTestLeaves) {
    Engine::Transform* aim = hunter->Weapon()->aimPoint.Get();
    const glm::quat start = glm::angleAxis(0.7f, glm::vec3(0, 1, 0));
    const struct {
        const char* id;
        glm::vec3 at;
    } cases[] = {{"ahead", {0, 0, 6}}, {"aside", {-5, 0, 1}}, {"behind", {2, 0, -7}}, {"close", {1, 0, 0.5f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        PlayerBaseEntity& target = Spawn(c.id, 2, c.at);
        glm::quat aimedRotation, testedRotation;
        glm::vec3 aimedMuzzle, testedMuzzle;
        rig.On(0, [&] {
            aim->SetRotation(start);
            finder.AimForClearShot(&target, true);
            aimedRotation = aim->rotation();
            aimedMuzzle = finder.Muzzle();
            aim->SetRotation(start);
            finder.HasClearShot(&target, true);
            testedRotation = aim->rotation();
            testedMuzzle = finder.Muzzle();
        });
        EXPECT_EQ(aimedRotation, testedRotation);
        EXPECT_EQ(aimedMuzzle, testedMuzzle);
        target.gameObject()->SetActive(false);
        rig.hub.Step(1);
    }
}

// The shot's ray meets nothing up to a target whose body is off: what it meets past the aim point
// still decides, so a player standing behind on the line gives the nearer target its clear shot.
TEST_F(BotTargetFinderTest, AShotThatMeetsNothingUpToTheAimPointCountsWhatItMeetsBeyond) {
    const glm::vec3 m = finder.Muzzle();
    PlayerBaseEntity& shade = Spawn("shade", 2, {m.x, 0, m.z + 4});
    // Twice as far along the line from the muzzle through the shade's aim point.
    PlayerBaseEntity& behind = Spawn("behind", 2, {m.x, 0, m.z + 8});
    PlayerBaseEntity& aside = Spawn("aside", 2, {m.x + 3, 0, m.z + 6});
    OnPlayerLayer(behind);
    OnPlayerLayer(aside);
    for (Engine::Collider* c : shade.gameObject()->GetComponentsInChildren<Engine::Collider>()) c->SetEnabled(false);
    rig.hub.Step(1);
    ITargetable* t = nullptr;
    auto records = Records({&shade, &aside});
    rig.On(0, [&] { t = finder.FindTarget(records); });
    EXPECT_EQ(Id(t), "shade");
    // With nothing behind the shot finds no player: the one with its own clear shot wins.
    behind.gameObject()->SetActive(false);
    rig.hub.Step(1);
    records = Records({&shade, &aside});
    rig.On(0, [&] { t = finder.FindTarget(records); });
    EXPECT_EQ(Id(t), "aside");
}

}  // namespace
