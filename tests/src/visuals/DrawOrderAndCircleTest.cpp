/*
 * Tests two visuals in a stepped engine world: the draw order of outlined characters and the
 * target circle of the local player. The draw order fixture gives the sort manager a camera
 * position that a test can change, steps the world and reads the render queues back from the
 * materials it put on the renderers. The circle test works on a rig with one client, where it
 * feeds in squared distances and raises the death and respawn events directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../match/player/entity/PlayerRig.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/TestWorld.h"
#include "visuals/CharacterTargetCircle.h"
#include "visuals/CharacterViewSortController.h"
#include "visuals/CharacterViewSortManager.h"

using namespace Quillory;
using Testing::PlayerRig;

namespace {

class DrawOrderTest : public ::testing::Test {
protected:
    Testing::TestWorld tw;
    CharacterViewSortManager* manager = nullptr;
    glm::vec3 camera{0, 0, 0};
    void SetUp() override {
        manager = tw.world().CreateGameObject("Sort")->AddComponent<CharacterViewSortManager>();
        // The lambda reads the member when it is called, so assigning camera in a test moves the
        // camera without setting the callback again.
        manager->cameraPosition = [this] { return std::optional<glm::vec3>(camera); };
    }
    // A character at x with one outlined skinned material (or none).
    std::pair<CharacterViewSortController*, std::shared_ptr<Render::Material>> Character(float x, bool outlined) {
        auto* go = tw.world().CreateGameObject("Character");
        go->transform()->SetPosition({x, 0, 0});
        auto* c = go->AddComponent<CharacterViewSortController>();
        std::shared_ptr<Render::Material> m;
        if (outlined) {
            auto* r = go->AddComponent<Render::SkinnedMeshRenderer>();
            m = std::make_shared<Render::Material>(CharacterViewSortController::kOutlineShader);
            m->renderQueue = 2000;
            // The caller gets this same material back, so a queue written to the renderer's shared
            // material shows through the test's own pointer.
            r->SetSharedMaterial(m);
            c->skinnedMeshRenderers.emplace_back(r);
        }
        return {c, m};
    }
};

TEST_F(DrawOrderTest, TheNearestOfThePreviousPassGetsTheFirstQueueAfterTheFirstSecond) {
    auto [far, farM] = Character(30, true);
    auto [near, nearM] = Character(5, true);
    auto [bare, bareM] = Character(1, false);
    EXPECT_EQ(manager->Count(), 3u);
    tw.Step(30);
    EXPECT_EQ(farM->renderQueue, 2000);  // the first second keeps the queues they were made with
    tw.Step(40);
    ASSERT_TRUE(far->HasMaterials());
    EXPECT_FALSE(bare->HasMaterials());
    tw.Step(4);
    // Two passes: the first learns the distances, the second orders by them; the bare model keeps
    // its place (distance 0) and its queue number.
    EXPECT_EQ(nearM->renderQueue, 3031);
    EXPECT_EQ(farM->renderQueue, 3032);
    EXPECT_FLOAT_EQ(bare->DistanceSqr(), 0.0f);  // never measured without materials
    // The camera moves next to the far one: the order follows one pass later.
    camera = {30, 0, 0};
    // The far character now measures 0, the same as the bare one, and the near one 25 squared,
    // 625. The bare model still holds the first place, so far takes 3031.
    tw.Step(4);
    EXPECT_EQ(farM->renderQueue, 3031);
    EXPECT_EQ(nearM->renderQueue, 3032);
}

TEST(TargetCircleTest, TheCircleIsTwiceTheRangeAndHidesFromTheHideDistanceOrWhenTheLocalPlayerDies) {
    PlayerRig rig{1};
    ASSERT_TRUE(rig.Join(0, 1, "p1"));
    rig.Spawn(0, {0, 0, 0});
    rig.Spawn(0, {5, 0, 0}, {true, std::string("enemy"), int32_t(2), std::string("enemy")});
    rig.hub.Step(5);
    rig.On(0, [&] {
        auto& w = Engine::World::Current();
        auto* holder = w.CreateGameObject("Circle")->AddComponent<CharacterTargetCircle>();
        holder->circle = w.CreateGameObject("Ring", holder->transform())->transform();
        // The ring starts inactive, so a circle shown after Bind comes from Bind itself.
        holder->circle->gameObject()->SetActive(false);
        auto& me = rig.Of(0, rig.hub.Client(0).LocalActor());
        holder->Bind(rig.Bot(0, "enemy"), Quillory::Match::GameMode::Deathmatch);
        EXPECT_FALSE(holder->IsShown());  // not the local player: nothing
        holder->Bind(me, Quillory::Match::GameMode::Deathmatch);
        EXPECT_TRUE(holder->IsShown());
        struct Case {
            float distanceSqr;
            bool shown;
            float width;
        };
        // The width is twice the root of the squared distance: 90.25 gives 9.5 and so 19, 16 gives
        // 4 and so 8. At 100 and 150 the circle hides and keeps the 19 of the row before, so the
        // order of the rows matters.
        const Case cases[] = {{9.5f * 9.5f, true, 19}, {100, false, 19}, {150, false, 19}, {16, true, 8}};
        for (const Case& c : cases) {
            holder->ApplyDistanceSqr(c.distanceSqr);
            EXPECT_EQ(holder->IsShown(), c.shown) << c.distanceSqr;
            EXPECT_NEAR(holder->transform()->localScale().x, c.width, 1e-4f) << c.distanceSqr;
        }
        // The last row left the circle shown, so the change here is due to the death event.
        me.Killed.Raise("enemy");
        EXPECT_FALSE(holder->IsShown());
        me.Respawned.Raise();
        EXPECT_TRUE(holder->IsShown());
    });
}

}  // namespace
