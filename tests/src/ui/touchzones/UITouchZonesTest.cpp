/*
 * Checks how rectangular zones, built from widget sizes, tell a touch manager which screen points
 * are free. A zone joins the manager that exists when the zone starts, so MakeManager() has to run
 * before Zone() for the zone to count. The manager then asks its registered active zones whether
 * they contain the point.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"
#include "ui/touchzones/UIRectZone.h"
#include "ui/touchzones/UITouchManager.h"

using Quillory::UI::UIRectZone;
using Quillory::UI::UITouchManager;

namespace {

// Screen centre (640, 360) is the interface origin; one pixel is one unit.
struct Zones : ::testing::Test {
    Testing::TestWorld tw;
    UITouchManager* manager = nullptr;

    void MakeManager() {
        manager = Engine::GameObject::Create("Touch")->AddComponent<UITouchManager>();
        manager->uiCamera = Engine::GameObject::Create("UICamera")->AddComponent<Gui::UICamera>();
    }
    // The object sits at the origin, so a zone covers half its size to each side: 100 by 100 spans
    // -50 to 50.
    UIRectZone* Zone(int w, int h) {
        auto* go = Engine::GameObject::Create("Button");
        auto* widget = go->AddComponent<Gui::Widget>();
        widget->SetDimensions(w, h);
        auto* zone = go->AddComponent<UIRectZone>();
        zone->targetWidget = widget;
        return zone;
    }
};

TEST_F(Zones, OverlappingZonesAndInactiveOnes) {
    MakeManager();
    auto* a = Zone(100, 100);
    auto* b = Zone(200, 50);
    tw.Step();
    EXPECT_EQ(manager->ZoneCount(), 2u);
    // Edges belong to the zone: (690, 410) is offset (50, 50), the corner of a. At x = 739 the
    // offset 99 is inside b only, and 741 gives 101, past its half width of 100.
    const std::vector<std::tuple<float, float, bool>> points = {
        {640, 360, false}, {690, 410, false}, {691, 360, false}, {739, 360, false}, {741, 360, true},
        {640, 411, true},  {100, 100, true},
    };
    for (auto [x, y, free] : points) EXPECT_EQ(manager->IsTouchFree(x, y), free) << x << "," << y;
    a->gameObject()->SetActive(false);
    EXPECT_FALSE(manager->IsTouchFree(640, 360));
    // Offset (50, 40) lay only in a, since b reaches just 25 up.
    EXPECT_TRUE(manager->IsTouchFree(690, 400));
    b->gameObject()->SetActive(false);
    EXPECT_TRUE(manager->IsTouchFree(640, 360));
    EXPECT_EQ(manager->ZoneCount(), 2u);  // inactive zones stay registered
    tw.world().Destroy(a->gameObject());
    tw.Step();
    EXPECT_EQ(manager->ZoneCount(), 1u);
}

TEST_F(Zones, ZoneMadeBeforeTheManagerIsNeverRegistered) {
    auto* early = Zone(100, 100);
    tw.Step();
    MakeManager();
    tw.Step();
    EXPECT_EQ(manager->ZoneCount(), 0u);
    EXPECT_TRUE(manager->IsTouchFree(640, 360));
    EXPECT_TRUE(early->Contains(640, 360));  // it answers itself, it is just not asked
}

TEST_F(Zones, AreaFollowsResizesButNotMoves) {
    MakeManager();
    auto* zone = Zone(100, 100);
    tw.Step();
    // The area holds minimum x, minimum y, width and height.
    EXPECT_EQ(zone->area(), glm::vec4(-50, -50, 100, 100));
    zone->transform()->SetPosition({300, 0, 0});
    tw.Step();
    EXPECT_FALSE(manager->IsTouchFree(640, 360));  // the old area
    // Resizing recomputes the area and picks up the earlier move too: 300 - 100 / 2 = 250 and 0 -
    // 40 / 2 = -20.
    zone->targetWidget->SetDimensions(100, 40);
    EXPECT_EQ(zone->area(), glm::vec4(250, -20, 100, 40));
    EXPECT_TRUE(manager->IsTouchFree(640, 360));
    EXPECT_FALSE(manager->IsTouchFree(940, 370));
}

}  // namespace
