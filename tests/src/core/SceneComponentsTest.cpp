/*
 * Checks small scene components and helpers in a simulated world. Components act when their object
 * is enabled or when tw.Step runs a frame, so the tests set fields first and then enable or step.
 * ObjectActivator also needs a CoroutineRunner in the world for its delay. The last test builds
 * the components from JSON and checks that the serialised fields arrive.
 */
#include <gtest/gtest.h>

#include "core/scene/BoxColliderExtension.h"
#include "core/scene/DeactivateSelf.h"
#include "core/scene/ObjectActivator.h"
#include "core/scene/SampleIdentifierComponentChild.h"
#include "core/scene/SceneObjectExtensions.h"
#include "core/scene/TransformReseter.h"
#include "core/scene/TransformSync.h"
#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "support/TestWorld.h"

using Engine::GameObject;

namespace {
// Compares each axis on its own, so a failure names the one that differs. The tolerance absorbs
// rounding, for example when Euler angles pass through a rotation.
void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
// Stands in for a collider: PositionInBounds is a template that asks for bounds() with min and
// max, so no physics object is needed.
struct FakeBox {
    struct Bounds {
        glm::vec3 min, max;
    };
    Bounds b;
    Bounds bounds() const { return b; }
};
}  // namespace

TEST(TransformReseter, ResetsOnlyConfiguredPartsAndOnEnableWhenAsked) {
    Testing::TestWorld tw;
    auto* go = GameObject::Create("Thing");
    // Inactive while the fields are set, so enabling it later is the first time the reset can run
    // with them.
    go->SetActive(false);
    auto* r = go->AddComponent<Core::TransformReseter>();
    r->resetOnEnable = true;
    r->resetLocalPosition = true;
    r->localPosition = {1, 2, 3};
    r->resetLocalRotation = true;
    r->localRotation = {0, 30, 0};
    // A target value alone does nothing without its switch: the scale stays at 2.
    r->localScale = {5, 5, 5};  // not switched on
    go->transform()->SetLocalPosition({9, 9, 9});
    go->transform()->SetLocalScale({2, 2, 2});
    go->SetActive(true);
    ExpectNear(go->transform()->localPosition(), {1, 2, 3});
    ExpectNear(go->transform()->localEulerAngles(), {0, 30, 0});
    ExpectNear(go->transform()->localScale(), {2, 2, 2});
}

TEST(TransformSync, KeepsStartingOffsetAndFollowsOnlyMixedAxes) {
    Testing::TestWorld tw;
    auto* target = GameObject::Create("Target");
    auto* follower = GameObject::Create("Follower");
    follower->transform()->SetPosition({2, 0, 0});
    auto* sync = follower->AddComponent<Core::TransformSync>();
    sync->source = target->transform();
    sync->keepOffset = true;
    // This frame records the offset of (2, 0, 0). Moving the target before it would record a
    // different one.
    tw.Step();
    target->transform()->SetPosition({10, 5, 10});
    tw.Step();
    // The target's (10, 5, 10) plus the recorded offset, reached in a single frame.
    ExpectNear(follower->transform()->position(), {12, 5, 10});

    // Ground plane only, easing by half a step per frame.
    sync->keepOffset = false;
    auto* g = GameObject::Create("Ground");
    auto* s2 = g->AddComponent<Core::TransformSync>();
    s2->source = target->transform();
    // A mix of 0 leaves the follower's own height alone, so y stays 0 while the target is at 5.
    s2->mix = {1, 0, 1};
    s2->syncSpeed = 0.5f;
    tw.Step();
    // Each frame covers half of the remaining distance: 0 to 5, then 5 to 7.5.
    ExpectNear(g->transform()->position(), {5, 0, 5});
    tw.Step();
    ExpectNear(g->transform()->position(), {7.5f, 0, 7.5f});
}

TEST(ObjectActivator, ActivatesAfterDelayAndDisablingCancels) {
    // With frames of 0.1 the delay of 0.5 is still running after three steps and has passed after
    // seven. The margin on both sides keeps the test from depending on the exact frame.
    Testing::TestWorld tw(0.1);
    GameObject::Create("Runner")->AddComponent<Core::CoroutineRunner>();
    auto* target = GameObject::Create("Target");
    target->SetActive(false);
    auto* holder = GameObject::Create("Activator");
    // Kept inactive until target and delay are set, because enabling starts the countdown.
    holder->SetActive(false);
    auto* a = holder->AddComponent<Core::ObjectActivator>();
    a->target = target;
    a->delay = 0.5f;
    holder->SetActive(true);
    tw.Step(3);
    EXPECT_FALSE(target->activeSelf());
    tw.Step(4);
    EXPECT_TRUE(target->activeSelf());

    // Disabled before the delay: deactivates, and the pending activation never comes.
    holder->SetActive(false);
    EXPECT_FALSE(target->activeSelf());
    holder->SetActive(true);
    tw.Step(2);
    // Disables the component, not its object, after 0.2 of the 0.5 delay. The ten frames that
    // follow would be more than enough for a countdown that was still alive.
    a->SetEnabled(false);
    tw.Step(10);
    EXPECT_FALSE(target->activeSelf());
}

TEST(DeactivateSelf, HidesItsObjectAtFirstFrame) {
    Testing::TestWorld tw;
    auto* go = GameObject::Create("Hint");
    go->AddComponent<Core::DeactivateSelf>();
    // Adding the component does not hide the object yet; that waits for the first frame.
    EXPECT_TRUE(go->activeSelf());
    tw.Step();
    EXPECT_FALSE(go->activeSelf());
}

TEST(SceneExtensions, PositionInBoundsIgnoresHeightAndIncludesEdges) {
    // Spans 0 to 2 in x and 0 to 4 in z. The height runs from 0 to 1, yet points at 100 and -50
    // count as inside.
    FakeBox box{{{0, 0, 0}, {2, 1, 4}}};
    struct Case {
        glm::vec3 p;
        bool in;
    };
    for (const Case& c : {Case{{2, 0, 4}, true}, Case{{0, 0, 0}, true}, Case{{1, 100, 2}, true}, Case{{1, -50, 2}, true},
                          Case{{2.001f, 0, 1}, false}, Case{{1, 0, -0.001f}, false}}) {
        EXPECT_EQ(Core::BoxColliderExtension::PositionInBounds(&box, c.p), c.in) << c.p.x << "," << c.p.y << "," << c.p.z;
    }
    // The type is spelled out because nullptr gives the template nothing to deduce it from.
    EXPECT_FALSE(Core::BoxColliderExtension::PositionInBounds<FakeBox>(nullptr, {0, 0, 0}));
}

TEST(SceneExtensions, GetActiveFollowsParents) {
    Testing::TestWorld tw;
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", parent->transform());
    EXPECT_TRUE(Core::SceneObjectExtensions::GetActive(child));
    parent->SetActive(false);
    // The child's own flag is untouched; GetActive reports false because it takes the parent into
    // account.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(Core::SceneObjectExtensions::GetActive(child));
    EXPECT_FALSE(Core::SceneObjectExtensions::GetActive(nullptr));
}

TEST(SceneComponents, TemplatesSetTheirSerialisedFields) {
    Testing::TestWorld tw;
    auto& reg = tw.world().Registry();
    Core::TransformSync::Register(reg);
    // Also makes the child type usable, which the JSON below names.
    Core::SampleIdentifierComponent::Register(reg);
    Core::ObjectActivator::Register(reg);
    // The components refer to "Target" by name although that object is declared later, under
    // "children". So names must be resolved after the whole tree has been built.
    auto tree = Engine::Json::parse(R"({"name": "Root", "components": [
        {"type": "TransformSync", "source": "Target", "syncSpeed": 0.25, "mix": [1, 0, 1]},
        {"type": "SampleIdentifierComponentChild", "_identifierComponent": 7},
        {"type": "ObjectActivator", "target": "Target", "delay": 2.5}],
      "children": [{"name": "Target"}]})");
    GameObject* root = tw.world().resources().Instantiate(tree, nullptr, "test");
    ASSERT_TRUE(root);
    auto* sync = root->GetComponent<Core::TransformSync>();
    ASSERT_TRUE(sync);
    // The JSON gives an object's name, but the field holds a transform, so the reference is
    // converted to the field's type.
    EXPECT_EQ(sync->source.Get(), root->transform()->Find("Target"));
    EXPECT_FLOAT_EQ(sync->syncSpeed, 0.25f);
    EXPECT_EQ(sync->mix, glm::vec3(1, 0, 1));
    auto* id = root->GetComponent<Core::SampleIdentifierComponentChild>();
    ASSERT_TRUE(id);
    EXPECT_EQ(id->Identifier(), 7);
    EXPECT_FLOAT_EQ(root->GetComponent<Core::ObjectActivator>()->delay, 2.5f);
}
