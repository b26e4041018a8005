/*
 * Checks the bloom path from its size and format arithmetic up to the components that drive it.
 * The filter tests call Apply directly and read the chain of textures and the recorded blits,
 * while the component tests set fields, step a world and read what the cameras rendered. The
 * render record is shared state that the code under test writes to and the tests read, clear or
 * preset. Several components are added to an inactive object and configured before it is
 * activated, because their work starts with activation.
 */
#include <gtest/gtest.h>

#include "core/platform/StorePlatform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameDrawing.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRecord.h"
#include "support/TestWorld.h"
#include "visuals/rendering/BloomFilter.h"
#include "visuals/rendering/BloomQuad.h"
#include "visuals/rendering/BloomRenderController.h"
#include "visuals/rendering/CameraBloomController.h"
#include "visuals/rendering/RenderTextureUtils.h"

using namespace Quillory;
using F = Render::RenderTextureFormat;

namespace {

TEST(BloomSizeTest, TheShortSideIsTheResolutionAndTheLongOneFollowsTheScreen) {
    Testing::TestWorld tw;
    struct Case {
        int32_t w, h, n;
        glm::ivec2 size;
    };
    // The short side becomes n and the long side keeps the screen's ratio: 512 × 1920 / 1080 =
    // 910.2 gives 910, and 512 × 2340 / 1080 = 1109.3 gives 1109.
    const Case cases[] = {
        {1920, 1080, 512, {910, 512}},
        {1080, 1920, 512, {512, 910}},
        {1080, 2340, 512, {512, 1109}},
        {1000, 1000, 256, {256, 256}},
    };
    for (const auto& c : cases) {
        Engine::Screen::SetResolution(c.w, c.h);
        EXPECT_EQ(RenderTextureUtils::GetScreenResolution(c.n), c.size) << c.w << "x" << c.h;
    }
}

TEST(BloomSizeTest, TheChainHalvesUntilASideWouldFallBelowTwo) {
    Testing::TestWorld tw;
    struct Case {
        int32_t w, h, iterations;
        size_t levels;
        glm::ivec2 last;
    };
    // The first level is already half the input, and odd sides round down: 910x512 runs 455x256,
    // 227x128, 113x64, 56x32, 28x16, 14x8, 7x4, 3x2. From 5x5 the first level is 2x2 and a second
    // would be 1x1, so the chain stops at one.
    const Case cases[] = {
        {910, 512, 8, 8, {3, 2}},
        {910, 512, 12, 8, {3, 2}},  // a ninth level would be 1 high
        {64, 64, 4, 4, {4, 4}},
        {5, 5, 8, 1, {2, 2}},  // one level only: the filter does nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " x" << c.iterations);
        BloomFilter filter("Hidden/Bloom");
        filter.iterations = c.iterations;
        auto src = std::make_shared<Render::RenderTexture>(c.w, c.h);
        auto dst = std::make_shared<Render::RenderTexture>(c.w, c.h, 0, F::ARGBHalf);
        // Blits pile up in the shared record, so the previous case has to be dropped before this
        // one is counted.
        Render::RenderRecord::Current().blits.clear();
        filter.Apply(src, dst, {c.w, c.h});
        ASSERT_EQ(filter.chain().size(), c.levels);
        EXPECT_EQ(glm::ivec2(filter.chain().back()->width, filter.chain().back()->height), c.last);
        EXPECT_EQ(filter.chain().back()->format, F::ARGBHalf);
        const auto& blits = Render::RenderRecord::Current().blits;
        if (c.levels < 2) {
            EXPECT_TRUE(blits.empty());
        } else {
            // Prefilter, down the chain, back up, and the final composite.
            ASSERT_EQ(blits.size(), 1 + c.levels + (c.levels - 1) + 1);
            EXPECT_EQ(blits.front().pass, 0);
            EXPECT_EQ(blits.back().pass, 3);
        }
    }
}

TEST(BloomSizeTest, TheKneeCurveAndARebuildOnlyWhenSizeOrIterationsChange) {
    Testing::TestWorld tw;
    BloomFilter filter("Hidden/Bloom");
    auto t = std::make_shared<Render::RenderTexture>(256, 256);
    filter.Apply(t, t, {256, 256});
    // A second call with the same size and iterations has to reuse the chain, so the count stays
    // at the one build made by the first call.
    filter.Apply(t, t, {256, 256});
    EXPECT_EQ(filter.rebuilds(), 1);
    filter.iterations = 3;
    filter.Apply(t, t, {256, 256});
    EXPECT_EQ(filter.rebuilds(), 2);
    EXPECT_EQ(filter.chain().size(), 3u);
    const glm::vec4 curve = filter.material()->GetVector(std::string_view("_Curve"));
    // The filter's defaults are a threshold of 0.6 and a soft knee of 0.7, so the knee is 0.42 and
    // the curve starts with 0.18, 0.84 and about 0.595.
    const float knee = 0.6f * 0.7f;
    EXPECT_NEAR(curve.x, 0.6f - knee, 1e-6f);
    EXPECT_NEAR(curve.y, 2 * knee, 1e-6f);
    EXPECT_NEAR(curve.z, 0.25f / knee, 1e-5f);
    filter.softKnee = 0;  // the knee never reaches zero
    filter.Apply(t, t, {256, 256});
    // A floor of 0.0001 stands in for the zero knee, so the division gives about 2500 instead of
    // infinity.
    EXPECT_NEAR(filter.material()->GetVector(std::string_view("_Curve")).z, 0.25f / 0.0001f, 1.0f);
}

TEST(BloomFormatTest, UnsupportedNarrowFormatsFallBackTowardWiderOnes) {
    Testing::TestWorld tw;
    auto& unsupported = Render::RenderRecord::Current().unsupportedFormats;
    EXPECT_EQ(RenderTextureUtils::GetSupportedFormat(F::RHalf), F::RHalf);
    // With both narrow half formats gone the search widens from RHalf past RGHalf to ARGBHalf.
    unsupported = {F::RHalf, F::RGHalf};
    EXPECT_EQ(RenderTextureUtils::GetSupportedFormat(F::RHalf), F::ARGBHalf);
    unsupported = {F::ARGBHalf, F::RFloat};
    // RHalf is not listed as unsupported here, yet it is not returned: losing ARGBHalf moves the
    // half formats to their float counterparts, and RFloat, missing too, then widens to RGFloat.
    EXPECT_EQ(RenderTextureUtils::GetSupportedFormat(F::RHalf), F::RGFloat);  // half turns float first
    EXPECT_EQ(RenderTextureUtils::GetSupportedFormat(F::ARGBHalf), F::ARGBFloat);
    EXPECT_EQ(RenderTextureUtils::GetSupportedFormat(F::ARGB32), F::ARGB32);
}

TEST(BloomQuadTest, RendersTheCameraBloomsItAndReleasesItsTexturesEveryFrame) {
    Testing::TestWorld tw;
    Engine::Screen::SetResolution(1920, 1080);
    auto* camera = tw.world().CreateGameObject("Camera")->AddComponent<Render::Camera>();
    camera->cullingMask = 0xFF;
    auto* go = tw.world().CreateGameObject("Bloom");
    go->AddComponent<Render::MeshFilter>();
    go->AddComponent<Render::MeshRenderer>();
    auto* quad = go->AddComponent<BloomQuad>();
    EXPECT_FALSE(quad->initialised());  // no shaders yet: it tries again each frame
    quad->mainCamera = camera;
    quad->layerMask = 0x0F;
    quad->bloomShader = "Hidden/Bloom";
    quad->displayShader = "Hidden/BloomDisplay";
    quad->noise = std::make_shared<Gui::Texture>(Gui::Texture{"noise", 64, 64});
    // Undrawn frames (a headless run) set the quad up but render and filter nothing.
    tw.Step();
    ASSERT_TRUE(quad->initialised());
    EXPECT_TRUE(camera->renders().empty());
    EXPECT_FALSE(quad->filter());
    EXPECT_TRUE(Render::RenderRecord::Current().blits.empty());
    EXPECT_EQ(Render::RenderRecord::Current().temporariesInUse, 0);
    Render::FrameDrawing::SetDrawing(true);
    tw.Step();
    EXPECT_EQ(go->GetComponent<Render::MeshFilter>()->sharedMesh->triangles, (std::vector<int32_t>{2, 1, 0, 0, 3, 2}));
    EXPECT_EQ(go->GetComponent<Render::MeshRenderer>()->sharedMaterial(), quad->displayMaterial());
    ASSERT_EQ(camera->renders().size(), 1u);
    // The quad's layers are taken out of the camera's mask for this one render: 0xFF without 0x0F
    // leaves 0xF0.
    EXPECT_EQ(camera->renders()[0].cullingMask, 0xF0);
    EXPECT_EQ(camera->renders()[0].target->width, 910);
    EXPECT_EQ(camera->cullingMask, 0xFF);  // restored
    EXPECT_FALSE(camera->targetTexture());
    EXPECT_EQ(quad->displayMaterial()->GetTexture(std::string_view("_BloomTex")), "BloomOutput");
    // The scale is the screen size over the noise size: 1920 / 64 = 30 and 1080 / 64 = 16.875.
    EXPECT_EQ(quad->displayMaterial()->GetVector(std::string_view("_NoiseTexScale")), glm::vec4(30, 16.875f, 0, 0));
    EXPECT_EQ(Render::RenderRecord::Current().temporariesInUse, 0);
    EXPECT_EQ(quad->filter()->chain().size(), 8u);
    quad->iterations = 4;
    tw.Step();
    EXPECT_EQ(quad->filter()->chain().size(), 4u);
    // The first build counts as one, and the change of iterations adds the second.
    EXPECT_EQ(quad->filter()->rebuilds(), 2);
}

TEST(CameraBloomControllerTest, AStillCharacterDropsToEveryOtherFrameAndMovementBringsItBack) {
    Testing::TestWorld tw(0.1);
    auto* camera = tw.world().CreateGameObject("Preview")->AddComponent<Render::Camera>();
    auto* point = tw.world().CreateGameObject("Character")->transform();
    auto* go = tw.world().CreateGameObject("Bloom");
    // Activation has to find the camera, texture and character already set, so the object stays
    // inactive until they are.
    go->SetActive(false);
    auto* c = go->AddComponent<CameraBloomController>();
    c->camera = camera;
    c->replaceShader = "Hidden/BloomSource";
    c->Mrt0 = std::make_shared<Render::RenderTexture>(512, 512, 24);
    c->Mrt0->name = "Mrt0";
    c->characterPoint = point;
    go->SetActive(true);
    tw.Step(3);
    EXPECT_EQ(c->frameInterval(), 1);
    EXPECT_EQ(camera->renders().size(), 3u);
    EXPECT_EQ(camera->renders()[0].replacementShader, "Hidden/BloomSource");
    EXPECT_EQ(camera->replacementShader(), "");  // cleared after the render
    EXPECT_FALSE(camera->targetTexture());
    tw.Step(25);  // 2.5 s still
    EXPECT_EQ(c->frameInterval(), 2);
    const size_t before = camera->renders().size();
    // At an interval of two, four frames hold two renders wherever in the cycle they begin.
    tw.Step(4);
    EXPECT_EQ(camera->renders().size(), before + 2);
    point->SetPosition({1, 0, 0});
    tw.Step();
    EXPECT_EQ(c->frameInterval(), 1);
    // Movement puts the timer back to its full 2 s in the same frame, so the character must stay
    // still that long again before the rate drops.
    EXPECT_FLOAT_EQ(c->stillTimer(), 2.0f);
    go->SetActive(false);
    EXPECT_EQ(Render::RenderRecord::Current().temporariesInUse, 0);
}

TEST(BloomRenderControllerTest, TheFlipFollowsThePlatform) {
    Testing::TestWorld tw;
    struct Case {
        int32_t platform;
        float flip;
    };
    const Case cases[] = {{11, 0}, {8, 0}, {7, 1}, {16, 0.5f}};  // Linux editor: left as it was
    for (const auto& c : cases) {
        Core::StorePlatform::SetRuntimePlatform(c.platform);
        auto* go = tw.world().CreateGameObject("Bloom");
        go->SetActive(false);
        auto* b = go->AddComponent<BloomRenderController>();
        b->bloomRenderMaterial = std::make_shared<Render::Material>();
        // The start value of 0.5 is neither of the two values the controller writes, so finding it
        // afterwards proves the material was left alone.
        b->bloomRenderMaterial->SetFloat(std::string_view("_Flip"), 0.5f);
        go->SetActive(true);
        EXPECT_EQ(b->bloomRenderMaterial->GetFloat(std::string_view("_Flip")), c.flip) << c.platform;
    }
}

}  // namespace
