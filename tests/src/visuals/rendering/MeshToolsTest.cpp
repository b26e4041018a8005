/*
 * Exercises mesh tools on flat strips whose area, extent and vertex order are easy to work out:
 * splitting over a grid, static batching, submesh extraction, debug drawing, bounds and lightmap
 * assignment. Strip and MeshObject supply most of the input, and each test sets up its own
 * TestWorld before it creates objects. Results are read from the components themselves or from the
 * current RenderRecord, which keeps growing until it is cleared. Some tools work as soon as they
 * are called, others only once the world has been stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderRecord.h"
#include "support/TestWorld.h"
#include "visuals/rendering/GLUtils.h"
#include "visuals/rendering/LightmapExclude.h"
#include "visuals/rendering/LightmapTarget.h"
#include "visuals/rendering/MeshExtension.h"
#include "visuals/rendering/TechArtUtils.h"
#include "visuals/rendering/ZTMB_Splitter.h"
#include "visuals/rendering/ZTMB_Static.h"

using namespace Fieldhaven::Brackwise::TechArt;
using Quillory::MeshExtension;

namespace {

// A flat strip of quads along x from 0 to `length`, one metre deep in z, as one submesh.
std::shared_ptr<Render::Mesh> Strip(int32_t length) {
    auto mesh = std::make_shared<Render::Mesh>();
    // A strip of n quads needs n + 1 columns of two vertices, so this loop includes the end value:
    // Strip(30) has 62 vertices and 60 triangles, with a total area of 30.
    for (int32_t x = 0; x <= length; ++x) {
        mesh->vertices.emplace_back(x, 0, 0);
        mesh->vertices.emplace_back(x, 0, 1);
    }
    for (int32_t x = 0; x < length; ++x) {
        // Column x owns vertex 2x at z = 0 and 2x + 1 at z = 1. For x = 1 the quad is 2, 3, 4 and
        // 4, 3, 5; both triangles are wound to face up.
        const int32_t a = 2 * x;
        mesh->triangles.insert(mesh->triangles.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
    mesh->RecalculateNormals();
    mesh->uv.assign(mesh->vertices.size(), glm::vec2(0));
    return mesh;
}

Engine::GameObject* MeshObject(const char* name, std::shared_ptr<Render::Mesh> mesh, Engine::Transform* parent = nullptr) {
    auto* go = Engine::GameObject::Create(name, parent);
    mesh->RecalculateBounds();
    go->AddComponent<Render::MeshFilter>()->sharedMesh = std::move(mesh);
    auto m = std::make_shared<Render::Material>();
    m->SetName("ground");
    go->AddComponent<Render::MeshRenderer>()->SetSharedMaterial(m);
    return go;
}

TEST(SplitterTest, AStripIsCutIntoCellColumnsAndRestoreRemovesEveryPieceOnce) {
    Testing::TestWorld tw;
    auto* source = MeshObject("Ground", Strip(30));
    auto* splitter = Engine::GameObject::Create("Splitter")->AddComponent<ZTMB_Splitter>();
    splitter->objectsToSplit = {source};
    splitter->minBounds = {0, 0, 0};
    splitter->maxBounds = {30, 10, 10};
    splitter->gridSize = 10;
    // Taken after the source and the splitter exist, so equality at the end means that Restore
    // left neither a piece nor a component behind.
    const size_t before = tw.world().LiveObjectCount();
    splitter->RunSplit();
    EXPECT_FALSE(source->GetComponent<Render::MeshRenderer>()->enabled());
    ASSERT_FALSE(splitter->splitted.empty());
    std::set<int64_t> distinct;
    float area = 0;
    for (const auto& piece : splitter->splitted) {
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->name(), "split");
        EXPECT_EQ(piece->transform()->parent(), source->transform());
        const auto& mesh = *piece->GetComponent<Render::MeshFilter>()->sharedMesh;
        EXPECT_GT(mesh.vertexCount(), 0);
        // Skipping repeats keeps the area sum from counting a piece twice.
        if (!distinct.insert(piece->GetInstanceID()).second) continue;
        const Render::Bounds b = mesh.bounds();
        EXPECT_LE(b.size().x, 10.0f + 1e-4f);  // no piece spans more than one cell column
        for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const glm::vec3 a = mesh.vertices[mesh.triangles[i]];
            area += 0.5f * glm::length(glm::cross(mesh.vertices[mesh.triangles[i + 1]] - a, mesh.vertices[mesh.triangles[i + 2]] - a));
        }
    }
    EXPECT_NEAR(area, 30.0f, 1e-3f);  // the pieces together cover the strip once
    EXPECT_LT(distinct.size(), splitter->splitted.size());  // a piece kept by two cuts is listed twice
    splitter->Restore();
    EXPECT_TRUE(splitter->splitted.empty());
    EXPECT_TRUE(source->GetComponent<Render::MeshRenderer>()->enabled());
    // The count is compared only after a step, so destruction that is put off until the frame ends
    // has taken effect.
    tw.Step();
    EXPECT_EQ(tw.world().LiveObjectCount(), before);  // every piece gone, and nothing destroyed twice
}

TEST(SplitterTest, AGridOfOneOrLessExtractsSubmeshesWithoutCutting) {
    Testing::TestWorld tw;
    auto mesh = Strip(4);
    mesh->SetTriangles({0, 1, 2}, 1);
    auto* source = MeshObject("Ground", mesh);
    auto* splitter = Engine::GameObject::Create("Splitter")->AddComponent<ZTMB_Splitter>();
    const size_t before = tw.world().LiveObjectCount();
    splitter->Split(source, 1);
    // On this path the pieces are neither recorded in splitted nor made children of the source;
    // only the live object count shows them.
    EXPECT_TRUE(splitter->splitted.empty());
    EXPECT_FALSE(source->GetComponent<Render::MeshRenderer>()->enabled());
    EXPECT_EQ(source->transform()->childCount(), 0);
    // Two pieces, each with transform, filter and renderer (the objects and their components).
    EXPECT_EQ(tw.world().LiveObjectCount(), before + 2 * 4);
}

TEST(StaticCombinerTest, OnlyPlainMeshObjectsAreBatchedPerCellUnlessTheGridIsOne) {
    Testing::TestWorld tw;
    auto* root = Engine::GameObject::Create("Level");
    auto* a = MeshObject("A", Strip(1), root->transform());
    auto* b = MeshObject("B", Strip(1), root->transform());
    b->transform()->SetPosition({20, 0, 0});
    auto* lit = MeshObject("Lit", Strip(1), root->transform());
    // A lightmap target does not keep an object out of a batch, while the box collider below does.
    lit->AddComponent<Quillory::LightmapTarget>();
    auto* extra = MeshObject("Collides", Strip(1), root->transform());
    extra->AddComponent<Engine::BoxCollider>();
    auto* combiner = root->AddComponent<ZTMB_Static>();
    combiner->minBounds = {0, 0, 0};
    combiner->maxBounds = {30, 10, 10};
    combiner->gridSize = 10;
    tw.Step();  // combines when it starts
    auto& rec = Render::RenderRecord::Current();
    // The cells are 10 wide. A and Lit span x from 0 to 1, B spans 20 to 21, and the cell between
    // them holds nothing and makes no batch, hence two.
    ASSERT_EQ(rec.staticBatches.size(), 2u);
    EXPECT_EQ(rec.staticBatches[0].members.size(), 2u);  // A and the lightmapped one share the first cell
    EXPECT_EQ(rec.staticBatches[0].members[0], a);
    EXPECT_EQ(rec.staticBatches[1].members.size(), 1u);
    EXPECT_EQ(rec.staticBatches[1].members[0], b);
    EXPECT_EQ(rec.staticBatches[1].root, root);

    // The record accumulates, so the first run's batches must go before the second run is counted.
    rec.staticBatches.clear();
    combiner->gridSize = 1;
    combiner->MakeStatic();
    ASSERT_EQ(rec.staticBatches.size(), 1u);
    EXPECT_EQ(rec.staticBatches[0].members.size(), 4u);  // no component filter on this path
    (void)extra;
}

TEST(GridOverlayTest, CellsThenTheBoxAndNothingAboveTenThousandCells) {
    Testing::TestWorld tw;
    auto* combiner = Engine::GameObject::Create("S")->AddComponent<ZTMB_Static>();
    combiner->minBounds = {0, 0, 0};
    combiner->maxBounds = {20, 10, 10};
    combiner->gridSize = 10;
    auto& rec = Render::RenderRecord::Current();
    combiner->OnDrawGizmosSelected();
    // Along x there are 20 / 10 + 1 = 3 cells, and 10 / 10 + 1 = 2 along y and z, so 12 in all.
    // With the outer box that makes 13 boxes of 12 edges, 156 lines.
    EXPECT_EQ(rec.lines.size(), (3u * 2u * 2u + 1u) * 12u);  // counts inclusive: 3 × 2 × 2 cells
    EXPECT_EQ(rec.lines.back().color, Render::Color(1, 0, 0, 1));
    rec.lines.clear();
    combiner->maxBounds = {1000, 1000, 1000};
    combiner->gridSize = 1;  // 1000³ cells
    combiner->OnDrawGizmosSelected();
    // Above the limit the outer box is left out as well.
    EXPECT_TRUE(rec.lines.empty());
}

TEST(GetSubmeshTest, ExtractsOneSubmeshWithItsChannelsAndWideIndicesAboveTheShortLimit) {
    Testing::TestWorld tw;
    Render::Mesh mesh;
    const int32_t n = 70000;
    for (int32_t i = 0; i < n; ++i) {
        mesh.vertices.emplace_back(i, 0, 0);
        // The w value stores the vertex's own index, so an extracted tangent tells which source
        // vertex it came from.
        mesh.tangents.emplace_back(1, 0, 0, static_cast<float>(i));
    }
    mesh.triangles = {5, 6, 7, 7, 6, 5};
    std::vector<int32_t> all;
    for (int32_t i = 0; i + 2 < n; i += 3) all.insert(all.end(), {i, i + 1, i + 2});
    // The loop ends with vertex 69998, as 70000 is not a multiple of three. This last triangle
    // brings in 69999 and uses 0 and 1 again, so all 70000 vertices are referenced.
    all.push_back(n - 1), all.push_back(0), all.push_back(1);
    mesh.SetTriangles(all, 1);

    auto small = MeshExtension::GetSubmesh(mesh, 0);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->vertexCount(), 3);
    // Vertices are renumbered by first use: 5, 6 and 7 become 0, 1 and 2, so 7, 6, 5 turns into 2,
    // 1, 0.
    EXPECT_EQ(small->triangles, (std::vector<int32_t>{0, 1, 2, 2, 1, 0}));
    EXPECT_EQ(small->tangents[2].w, 7.0f);  // carried over in first-use order
    EXPECT_TRUE(small->colors32.empty());    // absent in the source, absent here
    EXPECT_TRUE(small->normals.empty());
    EXPECT_EQ(small->indexFormat, Render::IndexFormat::UInt16);

    auto wide = MeshExtension::GetSubmesh(mesh, 1);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->vertexCount(), n);  // each vertex once, though 0 and 1 are used twice
    // Source vertices 0 and 1 were met first and keep their numbers, so the closing triangle ends
    // in 1 rather than in a new index.
    EXPECT_EQ(wide->triangles.back(), 1);
    EXPECT_EQ(wide->indexFormat, Render::IndexFormat::UInt32);

    // The mesh has submeshes 0 and 1; a number past the end or below zero gives null instead of a
    // mesh.
    EXPECT_EQ(MeshExtension::GetSubmesh(mesh, 2), nullptr);
    EXPECT_EQ(MeshExtension::GetSubmesh(mesh, -1), nullptr);
}

TEST(GLUtilsTest, EachShapeDrawsItsSegmentsInItsColour) {
    Testing::TestWorld tw;
    auto& rec = Render::RenderRecord::Current();
    const Render::Color red(1, 0, 0, 1);
    GLUtils::Line({0, 0, 0}, {0, 0, 1}, 3, red);
    ASSERT_EQ(rec.lines.size(), 1u);
    EXPECT_EQ(rec.lines[0].to, glm::vec3(0, 0, 3));
    GLUtils::Point({1, 1, 1}, red, 2);
    // The record holds every line so far: 1 from Line, then 6 for Point, 4 for Square and 12 for
    // the edges of Bounds, giving 7, 11 and 23.
    EXPECT_EQ(rec.lines.size(), 7u);
    GLUtils::Square({0, 0, 0}, red, 4);
    ASSERT_EQ(rec.lines.size(), 11u);
    EXPECT_EQ(rec.lines[7].from, glm::vec3(-0.5f, 0, -2));  // the side extent stays 0.5
    GLUtils::Bounds(Render::Bounds({0, 0, 0}, {2, 2, 2}), red);
    EXPECT_EQ(rec.lines.size(), 23u);
    // One activation for each shape call, however many segments it draws.
    EXPECT_EQ(rec.passesActivated, 4);
    EXPECT_EQ(GLUtils::GetMaterial()->color(), red);
    EXPECT_FALSE(tw.HasLineContaining("[Resources]"));  // no line material shipped: a built-in one
}

TEST(TechArtUtilsTest, MeshBoundsStartInvertedAndWidenWithWorldVertices) {
    Testing::TestWorld tw;
    // With no filters the starting box is returned. Its minimum is a large positive number so that
    // the first vertex below it replaces it; starting at zero would pull the origin into a box
    // that should begin at x = 10.
    EXPECT_EQ(Quillory::TechArtUtils::GetMeshBounds({}).min(), glm::vec3(100000));
    auto* go = MeshObject("A", Strip(2));
    go->transform()->SetPosition({10, 0, 0});
    const Render::Bounds b = Quillory::TechArtUtils::GetMeshBounds({go->GetComponent<Render::MeshFilter>()});
    EXPECT_EQ(b.min(), glm::vec3(10, 0, 0));
    EXPECT_EQ(b.max(), glm::vec3(12, 0, 1));
    go->SetActive(false);
    EXPECT_EQ(Quillory::TechArtUtils::FindObjectsOfTypeIncludingDisabled<Render::MeshFilter>().size(), 1u);
}

TEST(LightmapTargetTest, InitSkipsExcludedRenderersAndUpdateSkipsDestroyedOnesInPlace) {
    Testing::TestWorld tw;
    auto* root = MeshObject("Root", Strip(1));
    auto* kept = MeshObject("Kept", Strip(1), root->transform());
    auto* gone = MeshObject("Gone", Strip(1), root->transform());
    auto* excluded = Engine::GameObject::Create("Excluded", root->transform());
    // The exclusion sits on a parent that has no renderer of its own; Inner is left out because it
    // lies below it.
    excluded->AddComponent<Quillory::LightmapExclude>();
    MeshObject("Inner", Strip(1), excluded->transform());
    auto* target = root->AddComponent<Quillory::LightmapTarget>();
    // No step runs in this test, so Init is called by hand. It collects Root, Kept and Gone, and
    // the two lists below are matched to them by position.
    target->Init();
    ASSERT_EQ(target->meshRenderers->size(), 3u);
    target->lmIndexes = {1, 2, 3};
    target->scaleOffsets = {glm::vec4(1), glm::vec4(2), glm::vec4(3)};
    tw.world().DestroyImmediate(gone);
    // Gone no longer exists and is passed over, while Root takes the first entry and Kept the
    // second.
    target->UpdateLightmaps();
    EXPECT_EQ(kept->GetComponent<Render::MeshRenderer>()->lightmapIndex, 2);
    EXPECT_EQ(root->GetComponent<Render::MeshRenderer>()->lightmapScaleOffset, glm::vec4(1));
}

}  // namespace

namespace {

// A baked target in a level template carries its renderers with their lightmaps: built by the
// reader, it hands every renderer its own entry when it wakes, and a missing renderer takes none.
TEST(LightmapTargetTest, ABakedTemplateGivesEachNamedRendererItsLightmapWhenEnabled) {
    Testing::TestWorld tw;
    // Component types must be registered before the template is read, since the template refers to
    // them by type name.
    Render::RegisterRenderComponents(tw.world().Registry());
    Quillory::LightmapTarget::Register(tw.world().Registry());
    // Missing matches no child and stands between the two names that do, so dropping its slot
    // would move Crown from lightmap 6 to 5.
    const auto tree = Engine::Json::parse(R"({
        "name": "Tree",
        "components": [{"type": "LightmapTarget", "meshRenderers": ["Trunk", "Missing", "Crown"],
                        "lmIndexes": [4, 5, 6], "scaleOffsets": [[1, 1, 0, 0], [2, 2, 0, 0], [0.5, 0.5, 0.5, 0]]}],
        "children": [{"name": "Trunk", "components": [{"type": "MeshRenderer"}]},
                     {"name": "Crown", "components": [{"type": "MeshRenderer"}]}]})");
    Engine::GameObject* root = tw.world().resources().Instantiate(tree, nullptr, "test");
    ASSERT_NE(root, nullptr);
    // Lightmaps are handed out when the target wakes, so the renderers are checked only after this
    // step.
    tw.Step();
    auto* target = root->GetComponent<Quillory::LightmapTarget>();
    ASSERT_TRUE(target->meshRenderers.has_value());
    EXPECT_EQ(target->meshRenderers->size(), 3u);
    auto* trunk = root->transform()->Find("Trunk")->gameObject()->GetComponent<Render::MeshRenderer>();
    auto* crown = root->transform()->Find("Crown")->gameObject()->GetComponent<Render::MeshRenderer>();
    EXPECT_EQ(trunk->lightmapIndex, 4);
    EXPECT_EQ(crown->lightmapIndex, 6);
    EXPECT_EQ(crown->lightmapScaleOffset, glm::vec4(0.5f, 0.5f, 0.5f, 0));
}

}  // namespace
