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
        for (const char* s : {"Unlit/Transparent Colored", "Hidden/Unlit/Transparent Colored 1",
                              "Hidden/Unlit/Transparent Colored (TextureClip)", "Unlit/Text", "Custom/Glow"}) {
            Render::ShaderLibrary::Add(s);
        }
        pool = Engine::GameObject::Create("Pool")->AddComponent<DrawCallMaterialPool>();
        panel = Engine::GameObject::Create("Panel")->AddComponent<Gui::Panel>();
    }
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
    EXPECT_NE(a.dynamicMaterial(), b.dynamicMaterial());
    const auto first = a.dynamicMaterial();
    a.Release();
    b.Release();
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
        std::string key;
        std::string drawn;
    };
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
    EXPECT_FALSE(tw.HasLineContaining("clipped shader version"));
}

TEST_F(Pool, OtherShadersGetAFreshMaterialEachRebuild) {
    auto base = std::make_shared<Render::Material>("Custom/Glow");
    base->SetFloat("_Glow", 2.0f);
    base->EnableKeyword("GLOW_ON");
    DrawCallMaterial m;
    m.SetBaseMaterial(base);
    m.Refresh(panel);
    std::weak_ptr<Render::Material> old = m.dynamicMaterial();
    EXPECT_FLOAT_EQ(m.dynamicMaterial()->GetFloat("_Glow"), 2.0f);
    EXPECT_TRUE(m.dynamicMaterial()->IsKeywordEnabled("GLOW_ON"));
    m.MarkRebuild();
    m.Refresh(panel);
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(pool->UnitCount("Custom/Glow"), 0u);

    // Clipping changes rebuild: the clipped variant of the default family is pooled.
    auto* clip = Clipped(panel);
    DrawCallMaterial d;
    d.Refresh(panel);
    const auto unclipped = d.dynamicMaterial();
    d.Refresh(clip);
    EXPECT_EQ(d.clipCount(), 1);
    EXPECT_NE(d.dynamicMaterial(), unclipped);
    EXPECT_EQ(pool->FreeCount("Unlit/Transparent Colored"), 1u);
}

TEST_F(Pool, WithoutAPoolEveryMaterialIsMadeAfresh) {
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
    EXPECT_NE(m.dynamicMaterial(), base);
    DrawCallMaterial plain;
    plain.SetShader("Unlit/Transparent Colored");
    plain.Refresh(Clipped(panel));
    EXPECT_EQ(plain.dynamicMaterial()->shaderName(), "Hidden/Unlit/Transparent Colored 1");
}

TEST_F(Pool, SparesArePreparedAndTakenBeforeNewOnes) {
    auto handle = tw.world().Routines().Start(Gui::UIDrawCall::PrewarmSpares(), nullptr);
    int frames = 0;
    while (handle.IsRunning() && frames < 10) {
        tw.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 3);  // a frame after each fifth but the last
    ASSERT_EQ(Gui::UIDrawCall::InactiveList().size(), 20u);
    Gui::UIDrawCall* spare = Gui::UIDrawCall::InactiveList().back().Get();
    EXPECT_EQ(Gui::UIDrawCall::Take("Batch"), spare);
    EXPECT_EQ(spare->gameObject()->name(), "Batch");
    EXPECT_EQ(Gui::UIDrawCall::InactiveList().size(), 19u);

    for (auto& r : Gui::UIDrawCall::InactiveList()) tw.world().Destroy(r->gameObject());
    tw.Step();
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
    const std::vector<Case> cases = {
        {8, 4, nullptr},
        {64996, 32498, nullptr},
        {65000, 0, "Too many vertices on one panel: 65000"},
        {6, 0, "UIWidgets must fill the buffer with 4 vertices per quad. Found 6"},
        {0, 0, "UIWidgets must fill the buffer with 4 vertices per quad. Found 0"},
    };
    for (const auto& c : cases) {
        tw.ClearLogs();
        fill(dc, c.vertices);
        dc->UpdateGeometry(1);
        EXPECT_EQ(dc->triangles(), c.triangles) << c.vertices;
        if (c.error) {
            EXPECT_TRUE(tw.HasLine(c.error)) << c.vertices;
        } else {
            EXPECT_TRUE(tw.logs().empty()) << c.vertices;
            ASSERT_TRUE(dc->indices());
            EXPECT_EQ(dc->indices()->size(), c.vertices / 2 * 3);
        }
        EXPECT_TRUE(dc->verts.empty());
    }
    EXPECT_EQ(created, 1);
    fill(dc, 8);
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
    EXPECT_EQ(*dc->indices(), (std::vector<int32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
}

}  // namespace
