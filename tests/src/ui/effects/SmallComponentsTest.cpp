/*
 * Drives small UI effect components in a test world that is advanced by explicit Step calls. A
 * typical test builds an object, fills in the component's public fields, activates the object or
 * calls Play, steps a known number of frames and compares the resulting state. Where timing
 * matters the frame length is passed to TestWorld, so expected values follow from steps times
 * frame length.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/tween/TweenScale.h"
#include "support/TestWorld.h"
#include "ui/effects/ButtonHotKey.h"
#include "ui/effects/CustomTweenPosition.h"
#include "ui/effects/PlayAnimationOnEnable.h"
#include "ui/effects/SequenceImagePlay.h"
#include "ui/effects/SetLayer.h"
#include "ui/effects/TweenOnEnable.h"
#include "ui/effects/TweenRandomLoop.h"

using namespace Quillory::UI;

namespace {

TEST(SmallComponents, PlayAnimationOnEnableLeavesStartOffAfterTheFirstActivationOnlyOn) {
    Testing::TestWorld tw;
    auto* go = Engine::GameObject::Create("Animated");
    // Built while inactive, so that the component is not enabled before its animator field and the
    // Start parameter are in place.
    go->SetActive(false);
    auto* animator = go->AddComponent<Animation::Animator>();
    auto graph = std::make_shared<Animation::AnimatorController>();
    graph->AddParameter("Start", Animation::AnimatorControllerParameterType::Bool);
    graph->AddLayer("Base", 1);
    animator->SetRuntimeAnimatorController(graph);
    go->AddComponent<PlayAnimationOnEnable>()->animator = animator;
    // The first activation comes before the first frame, which clears the flag again.
    go->SetActive(true);
    EXPECT_TRUE(animator->GetBool("Start"));
    tw.Step();
    EXPECT_FALSE(animator->GetBool("Start"));
    // Later activations leave it on.
    go->SetActive(false);
    go->SetActive(true);
    tw.Step();
    EXPECT_TRUE(animator->GetBool("Start"));
    // Without an animator nothing happens.
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<PlayAnimationOnEnable>();
    bare->gameObject()->SetActive(false);
    bare->gameObject()->SetActive(true);
    tw.Step();
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty());
}

TEST(SmallComponents, RandomLoopReplaysAfterItsDelayUntilStopped) {
    Testing::TestWorld tw{0.05};
    auto* go = Engine::GameObject::Create("Loop");
    go->SetActive(false);
    auto* tween = go->AddComponent<Tweening::TweenScale>();
    tween->duration = 0.25f;
    tween->to = glm::vec3(2.0f);
    auto* loop = go->AddComponent<TweenRandomLoop>();
    loop->tweener = tween;
    loop->playOnEnable = true;
    // Equal bounds take the chance out of the random delay, so the tween's delay must be 0.5 s and
    // the run ends are predictable: 0.75 s, then 1.5 s.
    loop->minDelay = loop->maxDelay = 0.5f;
    int runs = 0;
    tween->AddOnFinished([&] { ++runs; });
    go->SetActive(true);
    EXPECT_FLOAT_EQ(tween->delay, 0.5f);
    tw.Step(16);  // 0.8 s: one run of 0.5 + 0.25
    EXPECT_EQ(runs, 1);
    tw.Step(15);  // 1.55 s: the second run ends at 1.5 s
    EXPECT_EQ(runs, 2);
    loop->StopLoop();
    EXPECT_FALSE(tween->enabled());
    EXPECT_EQ(go->transform()->localScale(), glm::vec3(1.0f));
    // Forty frames are 2 s, longer than two more runs of 0.75 s, so a loop that survived StopLoop
    // would raise the count.
    tw.Step(40);
    EXPECT_EQ(runs, 2);

    // Tween-on-enable replays from the start.
    auto* again = go->AddComponent<TweenOnEnable>();
    // The null entry must be skipped without keeping the tween beside it, which StopLoop left
    // disabled, from being enabled.
    again->tweeners = {tween, nullptr};
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(tween->enabled());
}

TEST(SmallComponents, CustomTweenPositionAnimatesOnlyItsAxes) {
    Testing::TestWorld tw{0.1};
    auto* go = Engine::GameObject::Create("Mover");
    go->SetActive(false);
    go->transform()->SetLocalPosition({5, 0, 7});
    auto* t = go->AddComponent<CustomTweenPosition>();
    t->from = {0, 1, 0};
    t->to = {0, 3, 0};
    // Multiplies both ends of the range, so y 1 to 3 becomes 2 to 6.
    t->ScaleRange(2.0f);
    EXPECT_EQ(t->from, glm::vec3(0, 2, 0));
    EXPECT_EQ(t->to, glm::vec3(0, 6, 0));
    t->animateY = true;
    t->yTrajectoryCurve = Curves::AnimationCurve::Linear(0, 0, 1, 1);
    t->duaration = 0.5f;
    t->SetEnabled(false);
    go->SetActive(true);
    go->transform()->SetLocalPosition({-1, -1, -1});  // moved after creation
    t->Play();
    // Four frames are 0.4 s of the 0.5 s duration, so the component is still enabled; the fifth
    // reaches the end and disables it.
    tw.Step(4);
    EXPECT_TRUE(t->enabled());
    tw.Step(1);
    EXPECT_FALSE(t->enabled());
    const glm::vec3 p = go->transform()->localPosition();
    // The axes without animation return to 5 and 7, the position held before the move to -1, while
    // y ends at the scaled 6.
    EXPECT_FLOAT_EQ(p.x, 5.0f);
    EXPECT_FLOAT_EQ(p.z, 7.0f);
    EXPECT_NEAR(p.y, 6.0f, 1e-4);
    // Unlike playing, the reset writes the whole start vector, so x and z become 0 instead of 5
    // and 7.
    t->ResetToStart();
    EXPECT_EQ(go->transform()->localPosition(), glm::vec3(0, 2, 0));
}

TEST(SmallComponents, FlipBookLayersAndColliders) {
    Testing::TestWorld tw{0.1};
    auto* go = Engine::GameObject::Create("Book");
    auto* sprite = go->AddComponent<Gui::Sprite>();
    sprite->SetSpriteName("idle");
    auto* book = go->AddComponent<SequenceImagePlay>();
    book->image = sprite;
    book->frameTime = 0.2f;
    book->Play();  // no sprites: nothing changes
    tw.Step(3);
    EXPECT_EQ(sprite->spriteName(), "idle");
    book->sprites = {"f1", "f2", "f3"};
    book->Play();
    EXPECT_EQ(sprite->spriteName(), "f1");
    tw.Step(3);
    EXPECT_EQ(sprite->spriteName(), "f2");
    book->Play();
    EXPECT_EQ(sprite->spriteName(), "f1");
    tw.Step(10);
    EXPECT_EQ(sprite->spriteName(), "f3");

    auto* root = Engine::GameObject::Create("Root");
    auto* child = Engine::GameObject::Create("Child", root->transform());
    auto* grandchild = Engine::GameObject::Create("Grandchild", child->transform());
    // An inactive child with an object below it shows that the layer reaches the whole subtree,
    // not just active objects.
    child->SetActive(false);
    auto* setter = root->AddComponent<SetLayer>();
    setter->layerName = "Player";
    setter->setChildren = true;
    tw.Step();
    const int32_t player = Engine::LayerMask::NameToLayer("Player");
    EXPECT_EQ(root->layer(), player);
    EXPECT_EQ(child->layer(), player);
    EXPECT_EQ(grandchild->layer(), player);

    auto* button = Engine::GameObject::Create("Button")->AddComponent<ButtonHotKey>();
    // Having no colliders counts as false rather than as trivially all enabled; with two, a single
    // disabled one gives false.
    EXPECT_FALSE(button->AllCollidersEnabled());
    auto* withColliders = Engine::GameObject::Create("Button2");
    auto* a = withColliders->AddComponent<Engine::BoxCollider>();
    withColliders->AddComponent<Engine::BoxCollider>();
    auto* hot = withColliders->AddComponent<ButtonHotKey>();
    EXPECT_TRUE(hot->AllCollidersEnabled());
    a->SetEnabled(false);
    EXPECT_FALSE(hot->AllCollidersEnabled());
}

}  // namespace
