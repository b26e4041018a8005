/*
 * Checks small layout components one at a time, each in a fresh world with only the objects it
 * needs. Most cases follow one pattern: build and wire objects, step a frame or raise an event,
 * then read a flag, a render queue or a position. The depth-following cases share MakeEffect,
 * which pairs an effect with a widget whose draw call supplies the queue to follow. Materials are
 * registered by name there, so a material gets its name before any effect uses it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIDrawCall.h"
#include "support/TestWorld.h"
#include "ui/input/SlideContent.h"
#include "ui/layout/AnchorUpdateEraser.h"
#include "ui/layout/FixFuckingWrap.h"
#include "ui/layout/FollowWidgetDepth.h"
#include "ui/layout/GridElement.h"
#include "ui/layout/ItemIconView.h"

using namespace Quillory::UI;

namespace {

TEST(LayoutComponents, GridElementAsksItsParentGridOnShowAndHide) {
    Testing::TestWorld tw;
    auto* gridGo = Engine::GameObject::Create("Grid");
    auto* grid = gridGo->AddComponent<Gui::Grid>();
    auto* cell = Engine::GameObject::Create("Cell", gridGo->transform());
    cell->AddComponent<GridElement>();
    EXPECT_TRUE(grid->repositionNow);
    // The frame uses up the first request and clears the flag, so finding it set again after the
    // hide proves a second request.
    tw.Step();
    EXPECT_FALSE(grid->repositionNow);
    cell->SetActive(false);
    EXPECT_TRUE(grid->repositionNow);
}

TEST(LayoutComponents, EraserChangesOnlyEveryFrameAnchors) {
    Testing::TestWorld tw;
    auto* root = Engine::GameObject::Create("Root");
    auto* eraser = root->AddComponent<AnchorUpdateEraser>();
    // With no widgets below the root the eraser still logs its line, with a count of 0.
    EXPECT_EQ(eraser->DoShit(), 0);
    EXPECT_TRUE(tw.HasLine("Anchors with update 0"));
    // Builds one widget under the root. Anchoring and activity are separate switches, so each of
    // the widgets below differs from a in a single respect.
    auto make = [&](Gui::AnchorUpdate mode, bool anchored, bool active) {
        auto* go = Engine::GameObject::Create("W", root->transform());
        auto* w = go->AddComponent<Gui::Widget>();
        if (anchored) w->SetAnchor(root->transform(), 0, 0, 0, 0);
        w->updateAnchors = mode;
        go->SetActive(active);
        return w;
    };
    auto* a = make(Gui::AnchorUpdate::OnUpdate, true, true);
    auto* b = make(Gui::AnchorUpdate::OnUpdate, true, false);
    auto* c = make(Gui::AnchorUpdate::OnStart, true, true);
    auto* d = make(Gui::AnchorUpdate::OnUpdate, false, true);
    eraser->whantedAnchorUpdate = Gui::AnchorUpdate::OnStart;
    // Two of the four count: a and b. The inactive b is included, c is not on OnUpdate to begin
    // with, and d has no anchor, so it keeps OnUpdate.
    EXPECT_EQ(eraser->DoShit(), 2);
    EXPECT_TRUE(tw.HasLine("Anchors with update 2"));
    EXPECT_EQ(a->updateAnchors, Gui::AnchorUpdate::OnStart);
    EXPECT_EQ(b->updateAnchors, Gui::AnchorUpdate::OnStart);
    EXPECT_EQ(c->updateAnchors, Gui::AnchorUpdate::OnStart);
    EXPECT_EQ(d->updateAnchors, Gui::AnchorUpdate::OnUpdate);
}

TEST(LayoutComponents, ItemIconWithoutInventoryIsLoggedNotShown) {
    Testing::TestWorld tw;
    auto* go = Engine::GameObject::Create("Icon");
    // Inactive until texture and itemIndex are set, because the component reads them in its Awake,
    // which runs on activation.
    go->SetActive(false);
    auto* tex = go->AddComponent<Gui::UITexture>();
    auto* view = go->AddComponent<ItemIconView>();
    view->texture = tex;
    view->itemIndex = 1001;
    go->SetActive(true);
    EXPECT_TRUE(tw.HasLineContaining("[ItemIconView.Awake] No inventory for item 1001"));
    EXPECT_EQ(tex->mainTexture(), nullptr);
}

}  // namespace

namespace {

// Plain pointers into the world, owning nothing; drawCall is kept so a test can move the widget's
// queue later.
struct Effect {
    FollowWidgetDepth* follow;
    Gui::UIDrawCall* drawCall;
};

// Makes a widget at widgetQueue and an effect that follows it, so the target queue is widgetQueue
// + offset: 3000 and 2 give 3002. The effect has not applied anything until the world steps.
Effect MakeEffect(const std::shared_ptr<Render::Material>& shared, int32_t widgetQueue, int32_t offset) {
    auto* widget = Engine::GameObject::Create("Widget")->AddComponent<Gui::Widget>();
    auto* dc = Gui::UIDrawCall::Take();
    dc->renderQueue = widgetQueue;
    widget->drawCall = dc;
    auto* go = Engine::GameObject::Create("Effect");
    go->AddComponent<Particles::ParticleSystemRenderer>()->SetSharedMaterial(shared);
    auto* follow = go->AddComponent<FollowWidgetDepth>();
    follow->sprite = widget;
    follow->depthOffset = offset;
    return {follow, dc};
}

TEST(LayoutComponents, EffectsSharingAMaterialTakeTheHighestTarget) {
    // Both creation orders are tried, since a rule of "last one wins" would pass one of them. The
    // targets are 3000 + 1 = 3001 and 3005 + 1 = 3006, and 3006 must win either way.
    for (const bool lowFirst : {true, false}) {
        Testing::TestWorld tw;
        auto glow = std::make_shared<Render::Material>("Particles/Additive");
        glow->SetName("Glow");
        const std::vector<int32_t> queues = lowFirst ? std::vector<int32_t>{3000, 3005} : std::vector<int32_t>{3005, 3000};
        for (int32_t q : queues) MakeEffect(glow, q, 1);
        tw.Step();
        tw.Step();
        EXPECT_EQ(glow->renderQueue, 3006) << lowFirst;
        EXPECT_EQ(FollowWidgetDepth::RegisteredQueue("Glow"), 3006) << lowFirst;
    }
}

TEST(LayoutComponents, AnEffectLeavesItsMaterialAloneWhileTheWidgetStays) {
    Testing::TestWorld tw;
    auto glow = std::make_shared<Render::Material>("Particles/Additive");
    glow->SetName("Glow");
    Effect e = MakeEffect(glow, 3000, 2);
    tw.Step();
    EXPECT_EQ(glow->renderQueue, 3002);
    glow->renderQueue = 42;  // anything that touches it would put 3002 back
    tw.Step();
    EXPECT_EQ(glow->renderQueue, 42);
    // Moving the widget's queue is what makes the effect write again: 3010 + 2 = 3012 replaces the
    // 42.
    e.drawCall->renderQueue = 3010;
    tw.Step();
    EXPECT_EQ(glow->renderQueue, 3012);

    // Its own copy of the material: the shared one and the registry stay as they are.
    Effect own = MakeEffect(glow, 3100, 1);
    // Set before the first step, so the effect never runs in shared mode. Its target of 3101 is
    // higher than 3012 and would have shown on the shared material if it had been written there.
    own.follow->keepSharedMaterial = false;
    tw.Step();
    EXPECT_EQ(glow->renderQueue, 3012);
    auto* renderer = own.follow->gameObject()->GetComponent<Particles::ParticleSystemRenderer>();
    EXPECT_EQ(renderer->material()->renderQueue, 3101);
    EXPECT_EQ(own.follow->lastAppliedQueue(), 3101);

    // No draw call yet: nothing happens.
    Effect waiting = MakeEffect(glow, 3200, 1);
    waiting.follow->sprite->drawCall.Reset();
    tw.Step();
    // -1 is the value before anything is applied; with a draw call the target would have been
    // 3201.
    EXPECT_EQ(waiting.follow->lastAppliedQueue(), -1);
}

TEST(LayoutComponents, WrapFixResetsTheScrollViewWhenTheSlideContentIsSetUp) {
    Testing::TestWorld tw;
    auto* view = Engine::GameObject::Create("View");
    auto* panel = view->AddComponent<Gui::Panel>();
    panel->SetClipping(Gui::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 100, 100});
    auto* scroll = view->AddComponent<Gui::ScrollView>();
    Engine::GameObject::Create("Content", view->transform())->AddComponent<Gui::Widget>()->SetDimensions(300, 100);
    auto* content = Engine::GameObject::Create("Slide")->AddComponent<SlideContent>();
    auto* holder = Engine::GameObject::Create("Fix");
    // Kept inactive until both fields are set, so the component is activated with its scroll view
    // and slide in place.
    holder->SetActive(false);
    auto* fix = holder->AddComponent<FixFuckingWrap>();
    fix->ScrollView = scroll;
    fix->slide = content;
    holder->SetActive(true);

    // The baseline is taken after a reset, so it is the same position that a later reset should
    // bring back.
    scroll->ResetPosition();
    const glm::vec3 start = view->transform()->localPosition();
    scroll->MoveRelative({-30, 0, 0});
    // Stops the test if the view did not move, since the equality after the event would then hold
    // without any reset.
    ASSERT_NE(view->transform()->localPosition(), start);
    content->ContentSetUp.Raise();
    EXPECT_EQ(view->transform()->localPosition(), start);

    tw.world().Destroy(holder);
    // A frame runs between the destroy and the next raise. The slide content outlives its
    // listener, so the listener must have let go of the event by then.
    tw.Step();
    scroll->MoveRelative({-30, 0, 0});
    content->ContentSetUp.Raise();  // no longer listened to
    EXPECT_NE(view->transform()->localPosition(), start);
}

}  // namespace
