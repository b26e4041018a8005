/*
 * Covers how a draw call gets its material and its geometry. DrawCallMaterial picks a shader
 * variant from the panel's clipping, takes the material from the pool or makes one, and writes the
 * clip values into it before rendering. The pool lends units of the default shader family and gets
 * them back on release or when the variant changes. UIDrawCall checks its vertex buffers, uploads
 * them and empties them, so they must be filled again before each update.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/render/ShaderLibrary.h"
#include "platform/ui/UIDrawCall.h"
#include "support/TestWorld.h"
#include "ui/drawcalls/DrawCallMaterial.h"
#include "ui/drawcalls/DrawCallMaterialPool.h"

using Quillory::UI::DrawCallMaterial;
using Quillory::UI::DrawCallMaterialPool;

namespace {

struct Pool : ::testing::Test {
    Testing::TestWorld tw;
    DrawCallMaterialPool* pool = nullptr;
    Gui::Panel* panel = nullptr;

    void SetUp() override {
        // These are the shaders the engine knows in this fixture. There is a variant for one clip
        // region but none for two, which the fallback cases depend on.
        for (const char* s : {"Unlit/Transparent Colored", "Hidden/Unlit/Transparent Colored 1",
                              "Hidden/Unlit/Transparent Colored (TextureClip)", "Unlit/Text", "Custom/Glow"}) {
            Render::ShaderLibrary::Add(s);
        }
        pool = Engine::GameObject::Create("Pool")->AddComponent<DrawCallMaterialPool>();
        panel = Engine::GameObject::Create("Panel")->AddComponent<Gui::Panel>();
    }
    // Makes a soft-clipped child of the given panel, so nesting the calls adds one clip region per
    // level.
    Gui::Panel* Clipped(Gui::Panel* parent) {
        auto* p = Engine::GameObject::Create("Clip", parent->transform())->AddComponent<Gui::Panel>();
        p->SetClipping(Gui::Clipping::SoftClip);
        return p;
    }
};

TEST_F(Pool, HiddenAndShownPanelGetsTheSamePooledMaterial) {
    auto* clip = Clipped(panel);
    DrawCallMaterial a, b;
    a.Refresh(clip);
    b.Refresh(clip);
    EXPECT_EQ(a.shaderKey(), "Hidden/Unlit/Transparent Colored 1");
    ASSERT_TRUE(a.dynamicMaterial());
    // Two users at the same time must not share a unit, since each writes its own clip values into
    // it.
    EXPECT_NE(a.dynamicMaterial(), b.dynamicMaterial());
    const auto first = a.dynamicMaterial();
    a.Release();
    b.Release();
    // Release hands the units back instead of destroying them, so both are free and the next
    // refresh needs no third.
    EXPECT_EQ(pool->FreeCount("Hidden/Unlit/Transparent Colored 1"), 2u);
    a.Refresh(clip);
    EXPECT_EQ(a.dynamicMaterial(), first);  // the first free unit
    EXPECT_EQ(pool->UnitCount("Hidden/Unlit/Transparent Colored 1"), 2u);
    // Shaders are looked up in the engine once per name.
    const auto lookups = Render::ShaderLibrary::LookupCount();
    b.Refresh(clip);
    EXPECT_EQ(Render::ShaderLibrary::LookupCount(), lookups);
}

TEST_F(Pool, ShaderVariantByClipping) {
    struct Case {
        std::string source;
        int clips;
        bool mask;
        // The shader name the material settles on after clipping, against the name its finished
        // material reports in drawn.
        std::string key;
        std::string drawn;
    };
    // A name that already carries a variant suffix is reduced to its base first:
    // "Hidden/Unlit/Transparent Colored 1" under one region stays as it is and gains no second
    // suffix. An unknown shader falls back to the default one, and the old text shader name maps
    // to Unlit/Text.
    const std::vector<Case> cases = {
        {"Unlit/Transparent Colored", 0, false, "Unlit/Transparent Colored", "Unlit/Transparent Colored"},
        {"Hidden/Unlit/Transparent Colored 1", 1, false, "Hidden/Unlit/Transparent Colored 1",
         "Hidden/Unlit/Transparent Colored 1"},
        {"Unlit/Transparent Colored", 0, true, "Hidden/Unlit/Transparent Colored (TextureClip)",
         "Hidden/Unlit/Transparent Colored (TextureClip)"},
        // No clipped variant for two regions: the default shader, unclipped.
        {"Unlit/Transparent Colored (SoftClip)", 2, false, "Unlit/Transparent Colored", "Unlit/Transparent Colored"},
        {"Missing/Shader", 2, false, "Unlit/Transparent Colored", "Unlit/Transparent Colored"},
        {"GUI/Text Shader", 0, false, "Unlit/Text", "Unlit/Text"},
        {"Custom/Glow", 0, false, "Custom/Glow", "Custom/Glow"},
    };
    for (const auto& c : cases) {
        Gui::Panel* p = Engine::GameObject::Create("Root")->AddComponent<Gui::Panel>();
        // Each pass nests a new panel in the last, so p ends as the innermost one with the
        // requested number of regions above and including itself.
        for (int i = 0; i < c.clips; ++i) p = Clipped(p);
        if (c.mask) p->SetClipping(Gui::Clipping::TextureMask);
        DrawCallMaterial m;
        m.SetShader(c.source);
        m.Refresh(p);
        ASSERT_TRUE(m.dynamicMaterial()) << c.source;
        EXPECT_EQ(m.shaderKey(), c.key) << c.source;
        EXPECT_EQ(m.dynamicMaterial()->shaderName(), c.drawn) << c.source;
        EXPECT_EQ(m.textureClip(), c.mask);
    }
    // Falling back to the unclipped default shader is a normal outcome and must not log a warning.
    EXPECT_FALSE(tw.HasLineContaining("clipped shader version"));
}

TEST_F(Pool, OtherShadersGetAFreshMaterialEachRebuild) {
    auto base = std::make_shared<Render::Material>("Custom/Glow");
    base->SetFloat("_Glow", 2.0f);
    base->EnableKeyword("GLOW_ON");
    DrawCallMaterial m;
    m.SetBaseMaterial(base);
    m.Refresh(panel);
    // A weak pointer is held so that the test itself does not keep the old material alive; it
    // expires if the rebuild really let go of it.
    std::weak_ptr<Render::Material> old = m.dynamicMaterial();
    EXPECT_FLOAT_EQ(m.dynamicMaterial()->GetFloat("_Glow"), 2.0f);
    EXPECT_TRUE(m.dynamicMaterial()->IsKeywordEnabled("GLOW_ON"));
    m.MarkRebuild();
    m.Refresh(panel);
    EXPECT_TRUE(old.expired());
    // A shader outside the default family bypasses the pool, so no unit was ever made for it.
    EXPECT_EQ(pool->UnitCount("Custom/Glow"), 0u);

    // Clipping changes rebuild: the clipped variant of the default family is pooled.
    auto* clip = Clipped(panel);
    DrawCallMaterial d;
    d.Refresh(panel);
    const auto unclipped = d.dynamicMaterial();
    // The clip count goes from 0 to 1, which forces a rebuild although MarkRebuild was not called.
    // The unclipped unit goes back to the pool and is counted as free below.
    d.Refresh(clip);
    EXPECT_EQ(d.clipCount(), 1);
    EXPECT_NE(d.dynamicMaterial(), unclipped);
    EXPECT_EQ(pool->FreeCount("Unlit/Transparent Colored"), 1u);
}

TEST_F(Pool, WithoutAPoolEveryMaterialIsMadeAfresh) {
    // Destruction is finished by the next step, and after that the pool's Instance is null.
    tw.world().Destroy(pool->gameObject());
    tw.Step();
    ASSERT_EQ(DrawCallMaterialPool::Instance(), nullptr);
    auto base = std::make_shared<Render::Material>("Custom/Glow");
    DrawCallMaterial m;
    m.SetBaseMaterial(base);
    auto* p = Clipped(Clipped(panel));
    m.Refresh(p);
    ASSERT_TRUE(m.dynamicMaterial());
    EXPECT_EQ(m.dynamicMaterial()->shaderName(), "Unlit/Transparent Colored");
    // The base material serves as a source to copy from; handing it out directly would let clip
    // values leak into everything else that uses it.
    EXPECT_NE(m.dynamicMaterial(), base);
    DrawCallMaterial plain;
    plain.SetShader("Unlit/Transparent Colored");
    plain.Refresh(Clipped(panel));
    EXPECT_EQ(plain.dynamicMaterial()->shaderName(), "Hidden/Unlit/Transparent Colored 1");
}

TEST_F(Pool, SparesArePreparedAndTakenBeforeNewOnes) {
    auto handle = tw.world().Routines().Start(Gui::UIDrawCall::PrewarmSpares(), nullptr);
    int frames = 0;
    // The limit of 10 turns a routine that does not end into a failed count instead of a hanging
    // test.
    while (handle.IsRunning() && frames < 10) {
        tw.Step();
        ++frames;
    }
    // The 20 spares are made in groups of five, with a wait after 5, 10 and 15 but none after 20.
    EXPECT_EQ(frames, 3);  // a frame after each fifth but the last
    ASSERT_EQ(Gui::UIDrawCall::InactiveList().size(), 20u);
    Gui::UIDrawCall* spare = Gui::UIDrawCall::InactiveList().back().Get();
    // Take uses the spare at the back of the list and gives its object the requested name.
    EXPECT_EQ(Gui::UIDrawCall::Take("Batch"), spare);
    EXPECT_EQ(spare->gameObject()->name(), "Batch");
    EXPECT_EQ(Gui::UIDrawCall::InactiveList().size(), 19u);

    for (auto& r : Gui::UIDrawCall::InactiveList()) tw.world().Destroy(r->gameObject());
    tw.Step();
    // With the spares destroyed, Take must create a new draw call. The active list then holds two:
    // the one named Batch and this one.
    Gui::UIDrawCall* fresh = Gui::UIDrawCall::Take();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(Gui::UIDrawCall::InactiveList().empty());
    EXPECT_EQ(Gui::UIDrawCall::ActiveList().size(), 2u);
}

}  // namespace

namespace {

TEST(DrawCallGeometry, QuadBuffersAreCheckedAndIndexBuffersShared) {
    Testing::TestWorld tw;
    auto* dc = Gui::UIDrawCall::Take();
    int created = 0;
    dc->onCreateDrawCall = [&](Gui::UIDrawCall*) { ++created; };
    // Fills the three required buffers to the same length. UpdateGeometry empties them, so this is
    // called again before each update.
    auto fill = [&](Gui::UIDrawCall* d, size_t n) {
        d->verts.assign(n, glm::vec3(0));
        d->uvs.assign(n, glm::vec2(0));
        d->cols.assign(n, Gui::Color::White());
    };
    struct Case {
        size_t vertices;
        int triangles;
        const char* error;
    };
    // Four vertices make one quad of two triangles, so 8 give 4. The count must be a multiple of
    // four, above zero and below 65000, which makes 64996 with its 32498 triangles the largest
    // accepted.
    const std::vector<Case> cases = {
        {8, 4, nullptr},
        {64996, 32498, nullptr},
        {65000, 0, "Too many vertices on one panel: 65000"},
        {6, 0, "UIWidgets must fill the buffer with 4 vertices per quad. Found 6"},
        {0, 0, "UIWidgets must fill the buffer with 4 vertices per quad. Found 0"},
    };
    for (const auto& c : cases) {
        // Each row must see its own messages alone, and the rows without an error expect an empty
        // log.
        tw.ClearLogs();
        fill(dc, c.vertices);
        dc->UpdateGeometry(1);
        EXPECT_EQ(dc->triangles(), c.triangles) << c.vertices;
        if (c.error) {
            EXPECT_TRUE(tw.HasLine(c.error)) << c.vertices;
        } else {
            EXPECT_TRUE(tw.logs().empty()) << c.vertices;
            ASSERT_TRUE(dc->indices());
            // Six indices per quad: 8 vertices give 8 / 2 * 3 = 12.
            EXPECT_EQ(dc->indices()->size(), c.vertices / 2 * 3);
        }
        // The buffers are emptied on the error paths as well, so rejected data does not carry over
        // into the next update.
        EXPECT_TRUE(dc->verts.empty());
    }
    // Two rows succeeded but the callback ran once: it belongs to the creation of the mesh and not
    // to each upload.
    EXPECT_EQ(created, 1);
    fill(dc, 8);
    // One texture coordinate short of the vertices: the update is refused and the triangle count
    // drops to zero.
    dc->uvs.pop_back();  // a buffer of the wrong length
    dc->UpdateGeometry(1);
    EXPECT_EQ(dc->triangles(), 0);

    // Another draw call with the same quad count shares the index buffer.
    auto* other = Gui::UIDrawCall::Take();
    fill(dc, 8);
    dc->UpdateGeometry(2);
    fill(other, 8);
    other->UpdateGeometry(2);
    EXPECT_EQ(dc->indices(), other->indices());
    // Each quad uses the pattern 0 1 2, 2 3 0, and the next quad repeats it with 4 added.
    EXPECT_EQ(*dc->indices(), (std::vector<int32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
}

}  // namespace

namespace {

// Adds the variant for two regions that the base fixture lacks, so two nested panels are really
// clipped here instead of falling back.
struct Clip : Pool {
    void SetUp() override {
        Pool::SetUp();
        Render::ShaderLibrary::Add("Hidden/Unlit/Transparent Colored 2");
    }
    // The region is the centre x and y followed by the full width and height; softness is the
    // width of the soft edge on each axis.
    static Gui::Panel* ClipPanel(Engine::Transform* parent, glm::vec4 region, glm::vec2 softness) {
        auto* p = Engine::GameObject::Create("Clip", parent)->AddComponent<Gui::Panel>();
        p->SetClipping(Gui::Clipping::SoftClip);
        p->SetBaseClipRegion(region);
        p->SetClipSoftness(softness);
        return p;
    }
    // Compares with a tolerance because the values come out of divisions, and names the component
    // that differs.
    static void ExpectVec(const glm::vec4& actual, const glm::vec4& expected, const char* what) {
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << " [" << i << "]";
    }
};

// The shader sees each clip region as (-x/z, -y/w, 1/z, 1/w) over the half size, and its edge
// sharpness and rotation as (size / softness, sin, cos).
TEST_F(Clip, EachRenderFeedsTheShaderEveryClippingPanel) {
    // Softness 0 on x has no quotient to use; the expected sharpness for it is the fixed value
    // 1000.
    auto* outer = ClipPanel(panel->transform(), {0, 0, 400, 400}, {0, 8});
    auto* inner = ClipPanel(outer->transform(), {10, 20, 200, 100}, {4, 5});
    inner->transform()->SetLocalPosition({50, 30, 0});
    inner->transform()->SetLocalEulerAngles({0, 0, 90});
    DrawCallMaterial m;
    Render::Material* rendered = nullptr;
    m.onRender = [&](Render::Material* material) { rendered = material; };
    m.OnWillRender(inner);
    ASSERT_TRUE(m.dynamicMaterial());
    EXPECT_EQ(rendered, m.dynamicMaterial().get());
    // The variant number follows the number of clipping panels from the inner one upwards, here 2.
    EXPECT_EQ(m.shaderKey(), "Hidden/Unlit/Transparent Colored 2");
    const auto& mat = *m.dynamicMaterial();
    // Half of 200 by 100 is 100 by 50, so the range is -10/100, -20/50, 1/100, 1/50. The sharpness
    // below is 100/4 = 25 and 50/5 = 10, with the sine and cosine of no rotation.
    ExpectVec(mat.GetVector("_ClipRange0"), {-0.1f, -0.4f, 0.01f, 0.02f}, "own range");
    ExpectVec(mat.GetVector("_ClipArgs0"), {25.0f, 10.0f, 0.0f, 1.0f}, "own args");
    // The outer region is moved by where the inner panel sits in it and turned back by its angle.
    ExpectVec(mat.GetVector("_ClipRange1"), {0.25f, 0.15f, 0.005f, 0.005f}, "outer range");
    // The half size is 200, so y gives 200/8 = 25, and the quarter turn gives sine 1 and cosine 0.
    // In the range above, the centre moves to (-50, -30), which gives 50/200 = 0.25 and 30/200 =
    // 0.15.
    ExpectVec(mat.GetVector("_ClipArgs1"), {1000.0f, 25.0f, 1.0f, 0.0f}, "outer args");
    EXPECT_FALSE(mat.HasProperty("_ClipRange2"));
    EXPECT_FALSE(tw.HasLineContaining("Panel can only be clipped"));

    // The turn of 90 degrees about z was accepted silently. A tilt about x can't be expressed in
    // the clip values, so it is reported.
    inner->transform()->SetLocalEulerAngles({20, 0, 0});
    m.OnWillRender(inner);
    EXPECT_TRUE(tw.HasLine("Panel can only be clipped properly if X and Y rotation is left at 0"));
}

TEST_F(Clip, TextureMasksAndUnclippedPanels) {
    auto* mask = ClipPanel(panel->transform(), {0, 0, 100, 50}, {1, 1});
    mask->SetClipping(Gui::Clipping::TextureMask);
    DrawCallMaterial masked;
    masked.OnWillRender(mask, "ui/mask");
    ASSERT_TRUE(masked.textureClip());
    // A mask uses the same range formula, 1/50 and 1/25 for the half size, but takes its edge from
    // the texture and so sets no sharpness or rotation.
    ExpectVec(masked.dynamicMaterial()->GetVector("_ClipRange0"), {0.0f, 0.0f, 0.02f, 0.04f}, "mask");
    EXPECT_EQ(masked.dynamicMaterial()->GetTexture("_ClipTex"), "ui/mask");
    EXPECT_FALSE(masked.dynamicMaterial()->HasProperty("_ClipArgs0"));

    DrawCallMaterial plain;
    plain.OnWillRender(panel);
    ASSERT_TRUE(plain.dynamicMaterial());
    // Without clipping the clip properties are left out altogether, not set to neutral values.
    EXPECT_FALSE(plain.dynamicMaterial()->HasProperty("_ClipRange0"));
}

TEST_F(Clip, LegacySoftClipMovesTheMainTexture) {
    // The pool is removed first, so the variant is found on the path that works without one.
    tw.world().Destroy(pool->gameObject());
    tw.Step();
    Render::ShaderLibrary::Add("Custom/Old (SoftClip)");
    DrawCallMaterial m;
    m.SetShader("Custom/Old");
    m.OnWillRender(ClipPanel(panel->transform(), {20, 10, 100, 40}, {0, 4}));
    ASSERT_TRUE(m.legacySoftClip());
    // The old style shader clips through the main texture's scale and offset: with a half size of
    // 50 by 20 these are 1/50, 1/20, -20/50 and -10/20. Sharpness is 1000 for softness 0 and 20/4
    // = 5.
    ExpectVec(m.dynamicMaterial()->GetVector("_MainTex_ST"), {0.02f, 0.05f, -0.4f, -0.5f}, "scale and offset");
    ExpectVec(m.dynamicMaterial()->GetVector("_ClipSharpness"), {1000.0f, 5.0f, 0.0f, 0.0f}, "sharpness");
}

TEST(DrawCallGeometry, BoundsFollowTheVerticesAndColoursTurnLinear) {
    Testing::TestWorld tw;
    // Has to come before the first upload, because the value is read then and kept.
    Gui::UIDrawCall::SetProjectColorSpace(Gui::ColorSpace::Linear);
    auto* dc = Gui::UIDrawCall::Take();
    auto fill = [&](float shift, Gui::Color colour) {
        // One corner lies at z = -1 so that the depth of the bounds is checked as well.
        dc->verts = {{shift, 0, 0}, {shift, 10, 0}, {shift + 20, 10, 0}, {shift + 20, 0, -1}};
        dc->uvs.assign(4, glm::vec2(0));
        dc->cols.assign(4, colour);
    };
    std::vector<Gui::Color> uploaded;
    fill(0, {0.5f, 0.04f, 1.0f, 0.5f});
    // The colours the mesh receives are the ones converted in place before the upload.
    dc->onCreateDrawCall = [&](Gui::UIDrawCall* d) { uploaded = d->cols; };
    dc->UpdateGeometry(1);
    ASSERT_EQ(uploaded.size(), 4u);
    EXPECT_NEAR(uploaded[0].r, 0.214041f, 1e-5f);
    // 0.04 is below the sRGB threshold of 0.04045, so it takes the straight part of the curve, a
    // division by 12.92, whereas 0.5 takes the power part. Alpha is converted like the colour
    // channels.
    EXPECT_NEAR(uploaded[0].g, 0.04f / 12.92f, 1e-6f);
    EXPECT_FLOAT_EQ(uploaded[0].b, 1.0f);
    EXPECT_NEAR(uploaded[0].a, 0.214041f, 1e-5f);
    EXPECT_EQ(dc->bounds(), (Gui::UIDrawCall::MeshBounds{{0, 0, -1}, {20, 10, 0}}));
    Gui::UIDrawCall::SetProjectColorSpace(Gui::ColorSpace::Gamma);  // read once, at the first upload
    // Makes the next upload count as a creation, so the callback runs again and uploaded is
    // refreshed.
    dc->MarkNew();
    fill(0, {0.5f, 0.5f, 0.5f, 0.5f});
    dc->UpdateGeometry(1);
    EXPECT_NEAR(uploaded[0].r, 0.214041f, 1e-5f);

    // Kept on screen with every buffer full, the box is not recomputed unless asked.
    dc->alwaysOnScreen = true;
    const auto full = [&](float shift) {
        fill(shift, Gui::Color::White());
        dc->uv2.assign(4, glm::vec4(0));
        dc->norms.assign(4, glm::vec3(0));
        dc->tans.assign(4, glm::vec4(0));
    };
    full(100);
    // The quad has moved to x = 100, but the box keeps its earlier minimum of 0. The second
    // argument in the next update forces the new value.
    dc->UpdateGeometry(1);
    EXPECT_EQ(dc->bounds().min.x, 0.0f);
    full(100);
    dc->UpdateGeometry(1, true);
    EXPECT_EQ(dc->bounds().min.x, 100.0f);
    // With one optional buffer left empty the shortcut does not apply, so the box is recomputed
    // even though alwaysOnScreen is still set.
    fill(-5, Gui::Color::White());  // second texture coordinates missing
    dc->UpdateGeometry(1);
    EXPECT_EQ(dc->bounds().min.x, -5.0f);
}

}  // namespace
