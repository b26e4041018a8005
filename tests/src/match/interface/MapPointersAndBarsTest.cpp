/*
 * Several independent displays are checked here: the round-start map, the pointer to a teammate,
 * the shield bar and the bonus timer. Placement and clamping are plain calculations, compared with
 * worked values and without stepping. The map's presentation and the shield bar run in a test
 * world, where static hooks supply the data they would otherwise get from the match. Those hooks
 * read the tests' own variables, so changing a variable changes what the display sees.
 */
#include <gtest/gtest.h>

#include "match/interface/BonusTimerView.h"
#include "match/interface/ShieldBarUI.h"
#include "match/interface/UIMap.h"
#include "match/interface/UIPointerBase.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;
using Quillory::UI::MapUIData;
using Quillory::UI::UIMap;

namespace {

TEST(RoundStartMap, IconsArePlacedFromTheMapDataAndTheTeammateBesideThePlayer) {
    MapUIData d;
    d.mapSize = {1000, 0, 1000};
    d.realMapSize = {200, 0, 200};
    d.realMapOffset = {100, 0, 100};
    // A coordinate is shifted by the offset, divided by the real size and multiplied by the map
    // size. For z = 50 that is (50 + 100) / 200 * 1000 = 750, and x = 0 gives 500. World z becomes
    // map y, and the height of 7 has no effect.
    const struct {
        glm::vec3 world;
        glm::vec2 map;
    } cases[] = {
        {{0, 7, 50}, {500, 750}},
        {{-100, 0, -100}, {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(UIMap::PlayerIconPosition(d, c.world), c.map) << c.world.x << "," << c.world.z;
    // Halves round to even: 0.25 and 0.75 world units are 0.5 and 1.5 on a map twice as large.
    MapUIData twice;
    twice.mapSize = {512, 0, 512};
    twice.realMapSize = {256, 0, 256};
    twice.realMapOffset = {0, 0, 0};
    EXPECT_EQ(UIMap::PlayerIconPosition(twice, {0.25f, 0, 0.75f}), glm::vec2(0, 2));
    EXPECT_EQ(UIMap::TeammateIconX(500, 10, 4), 473) << "a teammate with a smaller world x: 27 to the left";
    EXPECT_EQ(UIMap::TeammateIconX(500, 4, 10), 527);
    // Equal world positions count as not smaller, so the icon goes to the right and the two icons
    // never coincide.
    EXPECT_EQ(UIMap::TeammateIconX(500, 4, 4), 527);
}

TEST(RoundStartMap, MapDataReadsVectorsAsArraysOrObjects) {
    const auto arrays = Engine::Json::parse(R"({"mapTexture":"M","mapSize":[440,0,440],"realMapSize":[44,0,44],
        "realMapOffset":[22,0,22]})");
    // This form leaves out the y of one vector as well as the texture and the offset, and it must
    // still be read without failing.
    const auto objects = Engine::Json::parse(R"({"mapSize":{"x":440,"y":0,"z":440},"realMapSize":{"x":44,"z":44}})");
    for (const auto& j : {arrays, objects}) {
        const auto d = j.get<MapUIData>();
        EXPECT_EQ(d.mapSize, glm::vec3(440, 0, 440));
        EXPECT_EQ(d.realMapSize.x, 44.0f);
    }
    // (0 + 22) / 44 * 440 = 220 on both axes, so this also shows that the offset was read from its
    // array.
    EXPECT_EQ(arrays.get<MapUIData>().ToMapPosition({0, 0, 0}), glm::ivec2(220, 220));
}

// The presentation: icons placed, a pause, the move with the picture's zoom, the camera's zoom
// with the fade, then hidden and finished; 0.5 + 0.5 + 4 + 4 s without icon tweens.
class MapPresentationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& s = UIMap::S();
        data = std::make_shared<MapUIData>();
        data->mapSize = {1000, 0, 1000};
        data->realMapSize = {200, 0, 200};
        data->realMapOffset = {100, 0, 100};
        // The hook returns the member as it is at the time of the call, so a test can edit the
        // data after the setup and before showing the map.
        s.mapData = [this] { return data; };
        s.selectedCharacter = [] { return "Sam"; };
        auto* playerGo = tw.world().CreateGameObject("Me");
        playerGo->transform()->SetPosition({0, 0, 50});
        me = playerGo->AddComponent<PlayerBaseEntity>();
        s.localPlayer = [this] { return me; };
        // Records the test's own clock. The initial -1 means that the callback has not run yet,
        // which a time of 0 could not express.
        s.startCameraZoom = [this] { zoomAt = elapsed; };
        auto* root = tw.world().CreateGameObject("Map");
        map = root->AddComponent<UIMap>();
        mover = tw.world().CreateGameObject("Mover", root->transform())->transform();
        picture = tw.world().CreateGameObject("Picture", mover)->AddComponent<Gui::UITexture>();
        icon = tw.world().CreateGameObject("PlayerIcon", root->transform())->AddComponent<Gui::UITexture>();
        map->mapTexture = picture;
        map->mapTransformToMove = mover;
        map->playerIcon = icon;
        map->AddFinishedHandler(Engine::EventKey{}, [this] { finishedAt = elapsed; });
        tw.Step();
    }
    // The clock is advanced after the step, so a callback records the time before its frame. That
    // is one frame early, well within the tolerance of 0.1 s used on these times.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            tw.Step();
            elapsed += 1.0f / 60.0f;
        }
    }
    Testing::TestWorld tw;
    std::shared_ptr<MapUIData> data;
    PlayerBaseEntity* me = nullptr;
    UIMap* map = nullptr;
    Engine::Transform* mover = nullptr;
    Gui::UITexture* picture = nullptr;
    Gui::UITexture* icon = nullptr;
    float elapsed = 0, zoomAt = -1, finishedAt = -1;
};

TEST_F(MapPresentationTest, ThePresentationMovesZoomsFadesAndFinishes) {
    map->Show();
    EXPECT_FALSE(map->IsFinished());
    EXPECT_EQ(icon->mainTexture()->name, "CatMiniMapIcons/Sam_mini_icon");
    // The player stands at x = 0 and z = 50, which maps to 500 and 750.
    EXPECT_EQ(mover->localPosition(), glm::vec3(500, 750, 0));
    EXPECT_EQ(icon->transform()->parent(), picture->transform()) << "the icon rides on the picture";
    // 310 frames are about 5.17 s, just past the 0.5 + 0.5 + 4 s that lead up to the camera's
    // zoom.
    Run(60 * 5 + 10);
    EXPECT_NEAR(zoomAt, 5.0f, 0.1f) << "the camera zooms once the move is done";
    EXPECT_NEAR(picture->transform()->localScale().x, 2.0f, 0.02f);
    // Together 560 frames, about 9.33 s, pass the end at 9 s.
    Run(60 * 4 + 10);
    ASSERT_TRUE(map->IsFinished());
    EXPECT_NEAR(finishedAt, 9.0f, 0.1f);
    EXPECT_FALSE(map->gameObject()->activeSelf());
    // The picture had doubled by the end of the move. Here its parent has doubled as well, a
    // separate scale applied on top.
    EXPECT_NEAR(mover->localScale().x, 2.0f, 0.02f);
}

TEST_F(MapPresentationTest, AMapHiddenMidWayCountsAsFinished) {
    auto* container = tw.world().CreateGameObject("Presentation");
    // The extra parent lets the map be hidden through the hierarchy, while its own active flag
    // stays set.
    map->transform()->SetParent(container->transform(), false);
    map->Show();
    Run(60 * 5 + 10);
    ASSERT_FALSE(map->IsFinished());
    container->SetActive(false);  // the round-start screen closes over it
    EXPECT_TRUE(map->IsFinished());
    // The handler has run, since the time is no longer -1. A caller waiting for the end is
    // released even when the presentation is cut short.
    EXPECT_GE(finishedAt, 0.0f);
}

// Without usable map data the training start would wait for ever: the presentation ends at once.
TEST_F(MapPresentationTest, MissingOrDegenerateMapDataFinishesAtOnceAndLogs) {
    for (int variant = 0; variant < 2; ++variant) {
        if (variant == 0) {
            UIMap::S().mapData = [] { return nullptr; };
        } else {
            // A real width of 0 would be the divisor when positions are scaled, so such data
            // counts as unusable just like none at all.
            data->realMapSize = {0, 0, 200};
            UIMap::S().mapData = [this] { return data; };
        }
        // The first variant has already ended the presentation, so the object is switched on again
        // and the logs are cleared. The second then has to produce its own single error.
        map->gameObject()->SetActive(true);
        tw.ClearLogs();
        map->Show();
        EXPECT_TRUE(map->IsFinished()) << variant;
        EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "the map presentation ends at once"), 1) << variant;
    }
}

TEST(TeammatePointer, TheInnerRectangleAndTheEdgeClampFollowTheScreen) {
    // The longer screen side is scaled to 1920, a factor of 1080 / 1920 = 0.5625 vertically. The
    // width becomes 1920 / 0.5625 = 3413.33, and half of it less the margin of 60 is 1646.67.
    // Vertically 960 - 60 = 900 is shifted by -30, giving 870 at the top and -930 at the bottom.
    const auto r = UIPointerBase::Inner(1920, 1080, 60, -30);
    EXPECT_NEAR(r.left, -1646.67f, 0.01f);
    EXPECT_NEAR(r.left + r.width, 1646.67f, 0.01f);
    EXPECT_NEAR(r.bottom, -930.0f, 0.01f);
    EXPECT_NEAR(r.bottom + r.height, 870.0f, 0.01f);
    // In the diagonal case y reaches the half height first: 960 / 4000 = 0.24 scales both
    // coordinates to 960. Then y is clamped to 870, while x is already inside 1646.67 and stays at
    // 960.
    const struct {
        glm::vec2 local;
        glm::vec2 edge;
    } cases[] = {
        {{10000, 0}, {1646.67f, 0}},         // straight to the right
        {{-10000, 0}, {-1646.67f, 0}},
        {{0, 10000}, {0, 870}},              // up: shortened to 960, then clamped
        {{0, -10000}, {0, -930}},
        {{4000, 4000}, {960, 870}},          // up and right: m comes from y, then y is clamped
    };
    for (const auto& c : cases) {
        const glm::vec2 e = UIPointerBase::ClampToEdge(c.local, 1920, 1080, 60, -30);
        EXPECT_NEAR(e.x, c.edge.x, 0.05f) << c.local.x << "," << c.local.y;
        EXPECT_NEAR(e.y, c.edge.y, 0.05f) << c.local.x << "," << c.local.y;
    }
}

TEST(TeammatePointer, NotchedScreensUseTheTallerReference) {
    // Two rows share the width 1242 and differ in the result, so the width alone cannot decide.
    const struct {
        int32_t w, h;
        bool notched;
    } cases[] = {{1125, 2436, true}, {828, 1792, true}, {1242, 2688, true}, {1242, 2208, false}, {1080, 1920, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(UIPointerBase::IsNotchedScreen(c.w, c.h), c.notched) << c.w << "x" << c.h;
        const auto r = UIPointerBase::Inner(c.w, c.h, 60, -30);
        const float s2 = c.h / (c.notched ? 1880.0f : 1920.0f);
        // The screen height divided by its scale is the reference height, so the margins leave
        // 1880 - 120 = 1760 on a notched screen and 1800 on the others.
        EXPECT_NEAR(r.height, c.h / s2 - 120.0f, 0.01f) << c.w << "x" << c.h;
    }
}

// A shield that drops from full to half: the bar shows 0.5 at once, the trailing bar reaches 0.5
// after 1 s at the default speed; no shield hides the container.
TEST(ShieldBar, TheBarFollowsAtOnceAndTheTrailCatchesUp) {
    Testing::TestWorld tw;
    float current = 10, capacity = 10;
    auto& s = tw.world().Statics<ShieldBarUI>();
    // Both getters capture the locals by reference, so the assignments further down act as changes
    // of the player's shield.
    s.currentShield = [&](const PlayerBaseEntity&) { return current; };
    s.maxShield = [&](const PlayerBaseEntity&) { return capacity; };
    auto* player = tw.world().CreateGameObject("P")->AddComponent<PlayerBaseEntity>();
    auto* go = tw.world().CreateGameObject("Shield");
    auto* bar = go->AddComponent<ShieldBarUI>();
    auto* container = tw.world().CreateGameObject("Bar", go->transform());
    bar->containerGO = container;
    bar->ShieldBar = tw.world().CreateGameObject("Fill", container->transform())->AddComponent<Gui::UITexture>();
    bar->damageBar = tw.world().CreateGameObject("Trail", container->transform())->AddComponent<Gui::UITexture>();
    bar->Bind(player);
    EXPECT_TRUE(go->activeSelf());
    // Binding leaves the container hidden. It appears with the first step, once the shield has
    // been read.
    EXPECT_FALSE(container->activeSelf());
    tw.Step();
    EXPECT_TRUE(container->activeSelf());
    current = 5;
    tw.Step();
    EXPECT_FLOAT_EQ(bar->ShieldBar->fillAmount(), 0.5f);
    EXPECT_GT(bar->damageBar->fillAmount(), 0.9f);
    // With the step above this makes 60 frames, the full second that the trail needs to come down
    // from 1.0 to 0.5.
    tw.Step(59);
    EXPECT_NEAR(bar->damageBar->fillAmount(), 0.5f, 0.01f);
    current = 0;
    tw.Step();
    EXPECT_FALSE(container->activeSelf());

    // A player without shield capacity, or no player at all: the bar stays off.
    capacity = 0;
    // Here the bar's whole object is switched off, not just the container as for an empty shield.
    // A player whose capacity is 0 has nothing to wait for.
    bar->Bind(player);
    EXPECT_FALSE(go->activeSelf());
    // Switched on again first, so that the check after the null bind cannot pass on the state left
    // by the previous one.
    go->SetActive(true);
    bar->Bind(nullptr);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(bar->IsBound());
}

TEST(BonusTimer, ShowsOnlyStrictlyBetweenNoneAndFull) {
    Testing::TestWorld tw;
    auto* view = tw.world().CreateGameObject("View")->AddComponent<BonusTimerView>();
    view->visualTimer = tw.world().CreateGameObject("Timer", view->transform())->AddComponent<Gui::UITexture>();
    // Both ends are excluded: 0 and 1 hide the timer, as does a negative value, while 0.999 still
    // shows it. The fill is compared only for the visible rows, so nothing is fixed about its
    // value while hidden.
    const struct {
        float progress;
        bool shown;
    } cases[] = {{0.0f, false}, {0.25f, true}, {0.999f, true}, {1.0f, false}, {-1.0f, false}};
    for (const auto& c : cases) {
        view->SetProgress(c.progress);
        EXPECT_EQ(view->visualTimer->gameObject()->activeSelf(), c.shown) << c.progress;
        if (c.shown) {
            EXPECT_FLOAT_EQ(view->visualTimer->fillAmount(), c.progress);
        }
    }
    view->SetColor({1, 0, 0, 1});
    EXPECT_EQ(view->visualTimer->color().g, 0.0f);
}

}  // namespace
