/*
 * Drives mode conditions and health regeneration frame by frame and checks when their state
 * changes. The condition tests put components into a bare world and step it at 60 frames a second,
 * so waits pass in simulated time. The regeneration tests run in the world of one networked
 * client, where a hit is a health value set by hand plus the shared damage event. Conditions get
 * their fields before Activate or Begin is called.
 */
#include <gtest/gtest.h>

#include "core/singletons/CoroutineRunner.h"
#include "modes/GameModeHealthRegeneration.h"
#include "modes/LogicGMCondition.h"
#include "modes/TimerGMCondition.h"
#include "platform/engine/GameObject.h"
#include "src/match/player/entity/PlayerRig.h"
#include "support/TestWorld.h"

using namespace Quillory::Modes;

namespace {

struct ConditionRig {
    Testing::TestWorld tw;
    // The runner goes in ahead of the conditions, so it is in place before a test activates a
    // timer.
    ConditionRig() { tw.world().CreateGameObject("Runner")->AddComponent<Core::CoroutineRunner>(); }
    template <class T>
    T* Add(const char* name) {
        return tw.world().CreateGameObject(name)->AddComponent<T>();
    }
    // Frames until the condition is met, at most `limit` seconds.
    double SecondsUntilMet(BaseGameModeCondition& c, double limit = 30) {
        const double step = 1.0 / 60.0;
        // Steps before looking, so a condition that is already met still costs one frame and gives
        // 1/60, not 0. A timeout gives -1, which no elapsed time can equal.
        for (double t = step; t <= limit; t += step) {
            tw.Step();
            if (c.IsMet) return t;
        }
        return -1;
    }
};

TEST(TimerGMCondition, IsMetOneSecondAfterItsLength) {
    // Length 0 is expected after about 1 s and length 10 after about 11 s, both well under the 30
    // s limit. The tolerance of 0.2 s is 12 frames.
    for (const int32_t length : {0, 10}) {
        ConditionRig r;
        auto* timer = r.Add<TimerGMCondition>("Timer");
        timer->timer = length;
        int met = 0;
        timer->Met.Add([&] { ++met; }).Detach();
        timer->Activate();
        EXPECT_EQ(timer->Remaining, length);
        const double t = r.SecondsUntilMet(*timer);
        EXPECT_NEAR(t, length + 1.0, 0.2) << length;  // each wait resumes on a frame boundary
        EXPECT_EQ(timer->Remaining, 0);
        EXPECT_EQ(met, 1);
    }
}

TEST(TimerGMCondition, DeactivatedOrDestroyedItNeverFires) {
    ConditionRig r;
    auto* timer = r.Add<TimerGMCondition>("Timer");
    timer->timer = 1;
    timer->Activate();
    // 30 frames are half a second of the 2 s that a length of 1 takes. The 4 s wait below outlasts
    // the whole countdown, so one that went on after Deactivate would show.
    r.tw.Step(30);
    timer->Deactivate();
    EXPECT_EQ(r.SecondsUntilMet(*timer, 4), -1);
    // Activated again so that a countdown is under way when the object goes. 200 frames are about
    // 3.3 s, past its 2 s; the timer pointer must not be used after the destruction.
    timer->Activate();
    r.tw.world().DestroyImmediate(timer->gameObject());
    r.tw.Step(200);  // the countdown ends with its object
}

TEST(LogicGMCondition, TogetherIsMetWhenAllAreAndUnmetWhenOneDrops) {
    ConditionRig r;
    auto* a = r.Add<BaseGameModeCondition>("A");
    auto* b = r.Add<BaseGameModeCondition>("B");
    auto* all = r.Add<LogicGMCondition>("All");
    all->logicType = LogicConditionType::Together;
    all->conditions = {a, b};
    all->Begin();
    a->SetMet();
    EXPECT_FALSE(all->IsMet);
    b->SetMet();
    EXPECT_TRUE(all->IsMet);
    // Dropping A takes the count from 2 to 1: B stays counted although the group is no longer met.
    a->SetUnmet();
    EXPECT_FALSE(all->IsMet);
    EXPECT_EQ(all->MetCount(), 1);
}

TEST(LogicGMCondition, OneOfIsMetByAnyChild) {
    ConditionRig r;
    auto* a = r.Add<BaseGameModeCondition>("A");
    auto* b = r.Add<BaseGameModeCondition>("B");
    auto* any = r.Add<LogicGMCondition>("Any");
    // logicType is left untouched, so the test also pins this rule as the default.
    any->conditions = {a, b};
    int met = 0;
    any->Met.Add([&] { ++met; }).Detach();
    any->Begin();
    b->SetMet();
    // The group is already met when A joins. The count below stays 1, so Met is raised when the
    // group changes to met, not once per child.
    a->SetMet();
    EXPECT_TRUE(any->IsMet);
    EXPECT_EQ(met, 1);
    // One child dropping is enough to unmeet the group, though A is still met here.
    b->SetUnmet();
    EXPECT_FALSE(any->IsMet);
}

TEST(LogicGMCondition, SequentiallyActivatesInTurnAndRestartsWhenOneDrops) {
    ConditionRig r;
    auto* a = r.Add<TimerGMCondition>("A");
    auto* b = r.Add<BaseGameModeCondition>("B");
    a->timer = 0;
    auto* seq = r.Add<LogicGMCondition>("Seq");
    seq->logicType = LogicConditionType::Sequentially;
    seq->conditions = {a, b};
    seq->Begin();
    EXPECT_TRUE(a->IsCounting());
    r.SecondsUntilMet(*a);
    EXPECT_EQ(seq->MetCount(), 1);
    // B was not met before, yet SetUnmet still counts as a drop: the count goes from 1 to 0 and A
    // is activated again.
    b->SetUnmet();  // the second drops: back to the first, counting again
    EXPECT_EQ(seq->MetCount(), 0);
    EXPECT_TRUE(a->IsCounting());
    r.SecondsUntilMet(*a);
    b->SetMet();
    EXPECT_TRUE(seq->IsMet);
}

// One player of its own client, at half health.
class RegenerationTest : public ::testing::Test {
protected:
    Testing::PlayerRig rig{1};
    GameModeHealthRegeneration* regen = nullptr;
    Quillory::Match::PlayerBaseEntity* me = nullptr;
    void SetUp() override {
        ASSERT_TRUE(rig.Join(0, 1, "me"));
        rig.Spawn(0, {0, 0, 0});
        rig.hub.Step(3);
        rig.On(0, [&] {
            // Both pointers belong to client 0's world, hence the lookup inside On, after the
            // spawn has had its frames.
            me = &rig.Of(0, rig.hub.Client(0).LocalActor());
            regen = Engine::World::Current().CreateGameObject("Regen")->AddComponent<GameModeHealthRegeneration>();
        });
    }
    // Sets the health outright; the damage of 1 in the event is not taken off, so Hit(50) leaves
    // exactly 50.
    void Hit(float health) {
        rig.On(0, [&] {
            me->SetCurrentHealth(health);
            Quillory::Match::PlayerBaseEntity::S().AnyPlayerDamaged.Raise(me, 1.0f, nullptr);
        });
    }
    // Rounds to whole frames: 8.05 s becomes 483 steps.
    void Seconds(double s) { rig.hub.Step(static_cast<int>(s * 60.0 + 0.5)); }
    float Health() { return me->CurrentHealth(); }
};

TEST_F(RegenerationTest, HealsAfterEightQuietSecondsByFifteenPercentEveryTwoUntilFull) {
    ASSERT_FLOAT_EQ(me->MaxHealth(), 100.0f);
    Hit(50);
    // Without the restart the first heal would come at 8 s and break the check at 10 s.
    for (int i = 0; i < 4; ++i) {  // hit every 5 s: the pause restarts each time
        Seconds(5);
        EXPECT_FLOAT_EQ(Health(), 50.0f);
        Hit(50);
    }
    // A step is 15 points: 65 at 8 s, 80 at 10 s, 95 at 12 s, and at 14 s the sum of 110 is cut to
    // 100. The extra 0.05 s puts the checks just after the steps.
    Seconds(8.05);
    EXPECT_FLOAT_EQ(Health(), 65.0f);
    EXPECT_TRUE(me->IsEffectShown(Quillory::Match::PlayerEffectType::HealParticleLoop));
    Seconds(2);
    EXPECT_FLOAT_EQ(Health(), 80.0f);
    Seconds(2);
    EXPECT_FLOAT_EQ(Health(), 95.0f);
    Seconds(2.1);
    EXPECT_FLOAT_EQ(Health(), 100.0f);  // the last step stops at full health
    Seconds(2.3);
    EXPECT_FALSE(me->IsEffectShown(Quillory::Match::PlayerEffectType::HealParticleLoop));
    EXPECT_FALSE(regen->IsRegenerating("me"));
}

TEST_F(RegenerationTest, AboveTheMinimumShareNothingStarts) {
    // 60 of 100 is a share of 0.6 and too high; 50 is exactly 0.5 and starts, so the limit itself
    // is included.
    regen->regenerationMinHealth = 0.5f;
    Hit(60);
    EXPECT_FALSE(regen->IsRegenerating("me"));
    Hit(50);
    EXPECT_TRUE(regen->IsRegenerating("me"));
}

TEST_F(RegenerationTest, APlayerKilledDuringThePauseIsNotHealed) {
    Hit(50);
    Seconds(3);
    // Switched on by hand, so the last check proves that the effect was taken off and not merely
    // never shown.
    rig.On(0, [&] { me->ShowEffect(Quillory::Match::PlayerEffectType::HealParticleLoop, 0); });
    rig.On(0, [&] { me->Kill(); });
    ASSERT_TRUE(me->IsKilled());
    const float left = Health();
    Seconds(6);
    EXPECT_FLOAT_EQ(Health(), left);
    EXPECT_FALSE(me->IsEffectShown(Quillory::Match::PlayerEffectType::HealParticleLoop));
}

}  // namespace
