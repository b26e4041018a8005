/*
 * Steps a TestWorld by a fixed time per frame and checks the values that tweens have applied after
 * a known number of frames. Expected values follow from step length, delay, duration and easing.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/ValueTween.h"
#include "support/TestWorld.h"

using namespace Tweening;
using Engine::GameObject;

namespace {

TEST(TweenTest, PositionTweenRunsForwardAfterItsDelayThenFinishesOnce) {
    Testing::TestWorld tw(0.1);
    auto* go = GameObject::Create("T");
    go->SetActive(false);
    auto* t = go->AddComponent<TweenPosition>();
    t->to = {100, 0, 0};
    t->duration = 1.0f;
    t->delay = 0.5f;
    // Disabled before its object becomes active, so that the run starts at PlayForward with every
    // field set.
    t->SetEnabled(false);
    go->SetActive(true);
    int finished = 0, once = 0;
    t->AddOnFinished([&] { ++finished; });
    t->AddOnFinished([&] { ++once; }, true);
    t->ResetToBeginning();
    t->PlayForward();
    // Five steps of 0.1 s use up the 0.5 s delay; five more reach half the duration, x = 50.
    tw.Step(5);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0);
    tw.Step(5);
    EXPECT_NEAR(go->transform()->localPosition().x, 50, 0.01);
    tw.Step(10);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 100);
    EXPECT_FALSE(t->enabled());
    EXPECT_EQ(finished, 1);
    t->PlayReverse();
    // Two seconds cover the one-second way back even if the delay counts again.
    tw.Step(20);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(once, 1);
}

TEST(TweenTest, AlphaTweenUsesEasing) {
    Testing::TestWorld tw(0.25);
    auto* go = GameObject::Create("A");
    auto* w = go->AddComponent<Gui::Widget>();
    auto* t = go->AddComponent<TweenAlpha>();
    t->from = 0;
    t->to = 1;
    t->method = Ease::InQuad;
    t->ResetToBeginning();
    tw.Step(3);  // start, then two steps: factor 0.5
    // InQuad squares the factor: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(w->alpha(), 0.25f, 1e-5);
}

TEST(TweenTest, ValueTweenOnThePresentationStep) {
    Testing::TestWorld tw(0.1);
    std::vector<float> seen;
    bool done = false;
    auto h = ValueTween::To(0, 10, 0.5f, Ease::Linear, [&](float v) { seen.push_back(v); }, [&] { done = true; });
    tw.Step(5);
    ASSERT_EQ(seen.size(), 5u);
    // Each step covers a fifth of the range: 2, then 4.
    EXPECT_NEAR(seen[1], 4.0f, 1e-4);
    EXPECT_TRUE(done);
    EXPECT_FALSE(h.IsActive());
    auto k = ValueTween::To(0, 1, 1, Ease::Linear, [&](float) {}, [&] { done = false; });
    k.Kill();
    // Twice the killed tween's duration, so a surviving completion would have cleared done.
    tw.Step(20);
    EXPECT_TRUE(done);
    EXPECT_EQ(ValueTween::RunningCount(), 0u);
}

}  // namespace
