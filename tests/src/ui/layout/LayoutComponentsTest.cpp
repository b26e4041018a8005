#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"
#include "ui/layout/AnchorUpdateEraser.h"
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
    tw.Step();
    EXPECT_FALSE(grid->repositionNow);
    cell->SetActive(false);
    EXPECT_TRUE(grid->repositionNow);
}

TEST(LayoutComponents, EraserChangesOnlyEveryFrameAnchors) {
    Testing::TestWorld tw;
    auto* root = Engine::GameObject::Create("Root");
    auto* eraser = root->AddComponent<AnchorUpdateEraser>();
    EXPECT_EQ(eraser->DoShit(), 0);
    EXPECT_TRUE(tw.HasLine("Anchors with update 0"));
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
