/*
 * Checks how damage over time is started, refreshed, ticked and ended, by stepping a test world
 * and reading the hits a recording victim collected. The fixture makes one victim and hooks the
 * controller's mark callback; a test applies dots built by Make, steps some frames, then compares
 * the recorded hits with what the controller itself reports. The controller is fetched anew for
 * each call, yet keeps its dots, since its state belongs to the world. One frame is a sixtieth of
 * a second, so Step(90) is 1.5 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/DotsController.h"
#include "abilities/IDotReceiver.h"
#include "matchbase/DamageParams.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/TestWorld.h"

using namespace Quillory::Abilities;
using CombatConstructionSystem::DamageParams;
using CombatConstructionSystem::DotType;
using CombatConstructionSystem::IDamageable;
using CombatConstructionSystem::IDamageDealer;

namespace {

struct Hit {
    float time, damage;
    DotType type;
    IDamageDealer* dealer;
};

class Victim : public Engine::Behaviour, public IDamageable {
public:
    std::vector<Hit> hits;
    bool killed = false;
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return killed; }
    std::string DamagableId() const override { return "v"; }
    // Stamps the hit with the engine clock, so tick times can be checked later. Null params are
    // recorded as type None.
    void ApplyDamage(float amount, IDamageDealer* dealer, const DamageParams* p) override {
        hits.push_back({Engine::Time::time(), amount, p ? p->dotType : DotType::None, dealer});
    }
};

// A receiver of its own: the ticks come through its dot path with their colour.
class ColouredVictim : public Victim, public IDotReceiver {
public:
    std::vector<Render::Color> colors;
    // Notes the colour and passes the tick on to ApplyDamage, so one tick fills both colors and
    // hits. The type has to travel inside DamageParams, because ApplyDamage takes no type of its
    // own.
    void ApplyDotDamage(float damage, Render::Color color, DotType type, IDamageDealer* dealer) override {
        colors.push_back(color);
        DamageParams p;
        p.dotType = type;
        ApplyDamage(damage, dealer, &p);
    }
    void ApplyDot(const Dot&, IDamageDealer*) override {}
};

class Attacker : public IDamageDealer {
public:
    std::string idDealer() const override { return "a"; }
    int32_t CurrentTeam() const override { return 1; }
    bool IsMine() const override { return true; }
    IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override { return nullptr; }
};

class DotsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        victim = tw.world().CreateGameObject("V")->AddComponent<Victim>();
        C().State().addMark = [this](IDamageable*, IDamageDealer*, const std::string& m, float t) {
            marks.emplace_back(m, t);
        };
    }
    DotsController C() { return DotsController::Of(tw.world()); }
    static Dot Make(float timer, float damage, float delay, float interval, DotType type = DotType::Burn,
                    std::string mark = "") {
        Dot d;
        d.type = type;
        d.timer = timer;
        d.damage = damage;
        d.startDelay = delay;
        d.timeBetweenDamage = interval;
        d.markType = std::move(mark);
        return d;
    }
    std::vector<float> Times() const {
        std::vector<float> t;
        for (const Hit& h : victim->hits) t.push_back(h.time);
        return t;
    }

    Testing::TestWorld tw;
    Victim* victim = nullptr;
    Attacker a, b;
    std::vector<std::pair<std::string, float>> marks;
};

TEST_F(DotsControllerTest, TicksComeAfterTheStartDelayThenEveryInterval) {
    struct Case {
        float delay;
        std::vector<float> times;
    };
    // A timer of 3 with interval 1 pays for three ticks whatever the delay: the wait before the
    // first tick is not taken from the budget. A delay of 0 ticks at once, and -1 gives the first
    // tick after 1 s.
    const Case cases[] = {{0, {0, 1, 2}}, {-1, {1, 2, 3}}, {0.5f, {0.5f, 1.5f, 2.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        victim->hits.clear();
        // The clock runs on from case to case, so times are compared relative to this start.
        const float start = Engine::Time::time();
        C().ApplyDot(victim, Make(3, 10, c.delay, 1), &a);
        // Five seconds outlast the longest case, whose last tick is due at 3 s, so a surplus tick
        // would show in the count.
        tw.Step(5 * 60);
        const auto t = Times();
        ASSERT_EQ(t.size(), c.times.size());
        // A late frame is not made up: each tick may come a frame after the ideal time.
        for (size_t i = 0; i < t.size(); ++i) EXPECT_NEAR(t[i] - start, c.times[i], (i + 1.5) / 60) << i;
        EXPECT_EQ(victim->hits[0].type, DotType::Burn);
        EXPECT_EQ(victim->hits[0].dealer, &a);
        EXPECT_FLOAT_EQ(victim->hits[0].damage, 10);
    }
}

TEST_F(DotsControllerTest, OneDotPerTypeReplacedOnlyByAStrongerOne) {
    C().ApplyDot(victim, Make(3, 10, -1, 1), &a);
    tw.Step(90);  // one tick, 2 s budget left
    C().ApplyDot(victim, Make(5, 4, 0, 1), &b);  // weaker: only the budget becomes 5
    EXPECT_FLOAT_EQ(C().Remaining(victim, DotType::Burn), 5);
    EXPECT_EQ(C().GetDotDealer(victim, DotType::Burn), &a);
    C().ApplyDot(victim, Make(2, 1, 0, 1, DotType::Poison), &b);  // another type runs beside it
    // With no delay Poison ticks in this very frame and spends 1 of its 2 s.
    tw.Step(1);
    EXPECT_FLOAT_EQ(C().Remaining(victim, DotType::Poison), 1);
    C().ApplyDot(victim, Make(1, 20, 0, 1), &b);  // stronger: replaces and restarts its delay
    tw.Step(1);
    EXPECT_EQ(C().GetDotDealer(victim, DotType::Burn), &b);
    // Poison's next tick is almost a second away, so the last hit must be the new Burn.
    EXPECT_FLOAT_EQ(victim->hits.back().damage, 20);
    EXPECT_EQ(C().GetDotDealer(victim, DotType::None), nullptr);
    // Clearing ends every dot; a new one afterwards starts fresh, even a weaker one.
    C().ClearDots(victim);
    EXPECT_FLOAT_EQ(C().Remaining(victim, DotType::Poison), 0);
    victim->hits.clear();
    tw.Step(120);
    EXPECT_TRUE(victim->hits.empty());
    C().ApplyDot(victim, Make(2, 3, 0, 1), &a);
    tw.Step(1);
    ASSERT_EQ(victim->hits.size(), 1u);
    EXPECT_EQ(victim->hits[0].dealer, &a);
}

TEST_F(DotsControllerTest, ZeroDamageSpendsTheBudgetAndBadDotsAreRefused) {
    C().ApplyDot(victim, Make(2, 0, 0, 1), &a);
    // The 2 s budget runs out within these 3 s although no tick calls ApplyDamage.
    tw.Step(3 * 60);
    EXPECT_TRUE(victim->hits.empty());
    EXPECT_FLOAT_EQ(C().Remaining(victim, DotType::Burn), 0);
    // Each tick lowers the budget by the interval, so 0 would leave it unchanged and -1 would
    // raise it. Both are refused with one error apiece.
    for (float interval : {0.0f, -1.0f}) C().ApplyDot(victim, Make(2, 5, 0, interval, DotType::Poison), &a);
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "would never end"), 2);
    EXPECT_EQ(C().GetDotDealer(victim, DotType::Poison), nullptr);
    victim->killed = true;
    C().ApplyDot(victim, Make(2, 5, 0, 1, DotType::Poison), &a);
    EXPECT_EQ(C().GetDotDealer(victim, DotType::Poison), nullptr) << "a killed receiver takes no dot";
}

TEST_F(DotsControllerTest, MarksOnlyForDotMarkNamesAlsoOnRefresh) {
    C().ApplyDot(victim, Make(3, 5, 0, 1, DotType::Burn, "BurnDot"), &a);
    C().ApplyDot(victim, Make(4, 5, 0, 1, DotType::Burn, "BurnDot"), &a);
    C().ApplyDot(victim, Make(3, 5, 0, 1, DotType::Poison, "Poison"), &a);
    // Three dots give two marks: the name "Poison" raises none. No frame is stepped, so marks come
    // from ApplyDot itself, and the refresh passes its own timer, 4.
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[1], std::make_pair(std::string("BurnDot"), 4.0f));
}

TEST_F(DotsControllerTest, ADestroyedReceiverIsNeverTouched) {
    // The delay keeps the first tick pending when the receiver is destroyed.
    C().ApplyDot(victim, Make(3, 5, -1, 1), &a);
    tw.world().DestroyImmediate(victim->gameObject());
    victim = nullptr;
    tw.Step(4 * 60);  // under the address sanitizer a touch of the freed receiver fails here
    auto* other = tw.world().CreateGameObject("W")->AddComponent<Victim>();
    C().ApplyDot(other, Make(1, 5, 0, 1), &a);
    tw.Step(1);
    EXPECT_EQ(other->hits.size(), 1u);
}

TEST_F(DotsControllerTest, TicksCarryTheirTypesColourAndATypeListedTwiceKeepsItsFirst) {
    const Render::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    // Burn keeps red; the later blue is dropped with an error, and the Poison between them is
    // unaffected.
    C().SetDamageColors({{DotType::Burn, red}, {DotType::Poison, green}, {DotType::Burn, blue}});
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "has a second colour"), 1);
    Render::Color c;
    ASSERT_TRUE(C().TryGetDamageColor(DotType::Burn, c));
    EXPECT_EQ(c, red);
    EXPECT_FALSE(C().TryGetDamageColor(DotType::None, c));
    // The output was red before the failed lookup, so a miss must overwrite it with white.
    EXPECT_EQ(c, Render::Color::White());

    auto* coloured = tw.world().CreateGameObject("C")->AddComponent<ColouredVictim>();
    C().ApplyDot(coloured, Make(1, 5, 0, 1, DotType::Poison), &a);
    tw.Step(1);
    C().SetDamageColors({});  // a dot keeps the colour it started with
    // The empty list replaced the whole table, so Burn has no colour now and falls back to white.
    C().ApplyDot(coloured, Make(1, 5, 0, 1, DotType::Burn), &a);
    tw.Step(1);
    ASSERT_EQ(coloured->colors.size(), 2u);
    EXPECT_EQ(coloured->colors[0], green);
    EXPECT_EQ(coloured->colors[1], Render::Color::White());
    EXPECT_EQ(coloured->hits.size(), 2u) << "the ticks reach the ordinary damage path";
}

}  // namespace
