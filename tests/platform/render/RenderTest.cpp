/*
 * Checks camera projection and culling, renderer materials and property blocks, line and mesh
 * bounds, gradients, and the bounded record of rendering calls. Most cases build a fresh test
 * world, add components to game objects and compare results with values worked out by hand. Screen
 * resolution feeds the camera's aspect, so tests that project or cull set it first. The material
 * tests share one rule: asking a renderer for its own materials replaces its shared ones with
 * copies, after which the originals must stay unchanged.
 */
#include <functional>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/GeometryUtility.h"
#include "platform/render/Gradient.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRecord.h"
#include "support/TestWorld.h"

using namespace Render;

namespace {
// Compares each component within 0.001, because trigonometry and matrix inversion leave rounding
// errors that exact equality would reject.
void ExpectVec(glm::vec3 got, glm::vec3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}
// A quarter turn about x carries forward (+z) to -y and up (+y) to +z, so the camera faces down
// with world z pointing up on screen.
const glm::quat kLookDown = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
}  // namespace

TEST(Camera, WorldToScreenAndBackInBothProjections) {
    Testing::TestWorld tw;
    Engine::Screen::SetResolution(1000, 500);  // aspect 2
    auto* go = Engine::GameObject::Create("Cam");
    auto* cam = go->AddComponent<Camera>();
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    struct Case {
        const char* what;
        bool ortho;
        glm::vec3 camPos;
        glm::quat camRot;
        glm::vec3 world;
        glm::vec3 screen;
    };
    const glm::quat id(1, 0, 0, 0);
    // With a 90 degree field of view the half height at depth 10 is 10 and, at aspect 2, the half
    // width is 20. World (10, 5) therefore lands at 500 + 10/20 * 500 = 750 and 250 + 5/10 * 250 =
    // 375. In orthographic mode size 5 is the half height at any depth: looking down, z = 4 gives
    // 250 + 4/5 * 250 = 450, and the camera's height of 10 becomes the depth.
    const Case cases[] = {
        {"perspective centre", false, {0, 0, 0}, id, {0, 0, 10}, {500, 250, 10}},
        {"perspective off-centre", false, {0, 0, 0}, id, {10, 5, 10}, {750, 375, 10}},
        {"perspective from a moved camera", false, {1, 1, -10}, id, {1, 1, 0}, {500, 250, 10}},
        {"orthographic corner", true, {0, 0, 0}, id, {10, -5, 3}, {1000, 0, 3}},
        {"orthographic looking down: world z is screen up", true, {0, 10, 0}, kLookDown, {0, 0, 4}, {500, 450, 10}},
    };
    for (const auto& c : cases) {
        // One camera serves all rows, so projection and pose are set in full each time; otherwise
        // a row would inherit the previous one's.
        cam->SetOrthographic(c.ortho);
        cam->SetFieldOfView(90.0f);
        cam->SetOrthographicSize(5.0f);
        go->transform()->SetPosition(c.camPos);
        go->transform()->SetRotation(c.camRot);
        ExpectVec(cam->WorldToScreenPoint(c.world), c.screen, c.what);
        // The way back works because the screen point keeps its distance from the camera in z; x
        // and y alone would only name a ray.
        ExpectVec(cam->ScreenToWorldPoint(c.screen), c.world, c.what);
    }
    // A set aspect overrides the one taken from the screen until ResetAspect returns to 1000 / 500
    // = 2.
    cam->SetAspect(1.0f);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
}

TEST(Camera, FrustumAgainstBounds) {
    Testing::TestWorld tw;
    Engine::Screen::SetResolution(1000, 500);
    auto* cam = Engine::GameObject::Create("Cam")->AddComponent<Camera>();
    cam->SetFieldOfView(90.0f);
    cam->farClipPlane = 100.0f;
    struct Case {
        const char* what;
        bool ortho;
        glm::vec3 center;
        bool visible;
    };
    // Boxes are 1 wide, so they reach 0.5 from their centre. At 20.4 the box starts at 19.9,
    // inside the edge at 20, and is visible. At height 11.2 it starts at 10.7, while its far face
    // at depth 10.5 only allows 10.5. The orthographic rows rely on the camera's default size, and
    // their results fit a half height of 5: 5.4 starts at 4.9 and shows, 5.6 starts at 5.1 and
    // does not.
    const Case cases[] = {
        {"ahead", false, {0, 0, 10}, true},
        {"behind", false, {0, 0, -10}, false},
        {"past the right edge (half width 20 at 10)", false, {25, 0, 10}, false},
        {"straddling the right edge", false, {20.4f, 0, 10}, true},
        {"above the top edge", false, {0, 11.2f, 10}, false},
        {"beyond the far plane", false, {0, 0, 150}, false},
        {"before the near plane", false, {0, 0, -0.3f}, false},
        {"orthographic, touching the top", true, {0, 5.4f, 10}, true},
        {"orthographic, above the top", true, {0, 5.6f, 10}, false},
        {"orthographic, wide side visible", true, {10.4f, 0, 10}, true},
    };
    for (const auto& c : cases) {
        cam->SetOrthographic(c.ortho);
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(GeometryUtility::CalculateFrustumPlanes(*cam), Bounds(c.center, glm::vec3(1))),
                  c.visible)
            << c.what;
    }
}

TEST(Camera, MainIsTheEnabledCameraTaggedMainCamera) {
    Testing::TestWorld tw;
    auto* other = Engine::GameObject::Create("Other")->AddComponent<Camera>();
    auto* mainGo = Engine::GameObject::Create("Main");
    mainGo->SetTag("MainCamera");
    auto* main = mainGo->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), main);
    // The list holds cameras whether tagged or not; the tag only matters for main().
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    main->SetEnabled(false);
    // The other camera is still enabled, but an untagged camera is no fallback.
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabled again before the object is destroyed, so the null that follows comes from the
    // destruction and not from the earlier disabling.
    main->SetEnabled(true);
    tw.world().DestroyImmediate(mainGo);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
}

TEST(Renderer, OwnMaterialIsCopiedOnceAndSharedStaysUntouched) {
    Testing::TestWorld tw;
    auto shared = std::make_shared<Material>("Unlit");
    shared->SetName("Saw");
    shared->SetFloat("_StartForce", 1.0f);
    auto* a = Engine::GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = Engine::GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first request makes the copy and later ones return that same object, so a value set
    // through own is seen by whoever asks again. The "(Instance)" suffix marks the copy, and b,
    // which never asks, keeps the shared material.
    auto own = a->material();
    own->SetFloat("_StartForce", 3.0f);
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(own->name(), "Saw (Instance)");
    EXPECT_EQ(shared->GetFloat("_StartForce"), 1.0f);
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_TRUE(own->HasProperty("_StartForce"));
    EXPECT_FALSE(own->HasProperty("_MeshOffset"));
    a->SetSharedMaterial(shared);  // a new shared material is copied again on the next request
    EXPECT_NE(a->material(), own);

    MaterialPropertyBlock block;
    // A property block belongs to one renderer: the value can be read back from b, yet the
    // material that b shares never gains the property.
    block.SetVector("_MainTex_ST", {1, 1, 0.5f, 0});
    EXPECT_FALSE(b->HasPropertyBlock());
    b->SetPropertyBlock(block);
    EXPECT_TRUE(b->HasPropertyBlock());
    MaterialPropertyBlock read;
    b->GetPropertyBlock(read);
    EXPECT_EQ(read.GetVector(Shader::PropertyToID("_MainTex_ST")), glm::vec4(1, 1, 0.5f, 0));
    EXPECT_FALSE(shared->HasProperty("_MainTex_ST"));
    // A renderer without a block reads as an empty one, and an empty block set takes its block away.
    a->GetPropertyBlock(read);
    // read still held b's vector before this call, so being empty shows that GetPropertyBlock
    // replaces the target's contents instead of adding to them.
    EXPECT_TRUE(read.isEmpty());
    b->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(b->HasPropertyBlock());
    b->GetPropertyBlock(read);
    EXPECT_TRUE(read.isEmpty());
}

// Properties read back by id whatever order they were set in; setting one again replaces it, each
// kind keeps its own values, and two blocks with the same values are equal.
TEST(MaterialPropertyBlock, ValuesByIdWhateverTheOrderTheyCameIn) {
    const char* names[] = {"_Color", "_OutlineColor", "_HitColor", "_Amount", "_OutlineWidth", "_MainTex"};
    MaterialPropertyBlock forward, backward;
    for (size_t i = 0; i < std::size(names); ++i) {
        forward.SetFloat(names[i], float(i));
        // Walks the same name and value pairs from the end: the first step sets "_MainTex" to 5,
        // the last sets "_Color" to 0.
        backward.SetFloat(names[std::size(names) - 1 - i], float(std::size(names) - 1 - i));
    }
    EXPECT_EQ(forward, backward);
    for (size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(forward.GetFloat(names[i]), float(i)) << names[i];
    // Replaces the 3 set in the loop. The blocks differ until backward gets the same value, which
    // shows that equality looks at values and that no stale entry is left behind.
    forward.SetFloat("_Amount", 9);
    EXPECT_EQ(forward.GetFloat("_Amount"), 9);
    EXPECT_NE(forward, backward);
    backward.SetFloat("_Amount", 9);
    EXPECT_EQ(forward, backward);

    // The same name now carries a float, a colour and a texture, and setting one kind must not
    // disturb the others.
    forward.SetColor("_Color", Color(0.5f, 0.25f, 1, 1));
    forward.SetTexture("_Color", "Body");
    EXPECT_EQ(forward.GetFloat("_Color"), 0);
    EXPECT_EQ(forward.GetColor("_Color").g, 0.25f);
    EXPECT_EQ(forward.GetTexture("_Color"), "Body");
    // "_OutlineColor" was only set as a float, so it has no vector. Reading a kind that was never
    // set gives a default, a zero vector or an empty texture name, and does not throw.
    EXPECT_FALSE(forward.HasVector(Shader::PropertyToID("_OutlineColor")));
    EXPECT_EQ(forward.GetVector("_OutlineColor"), glm::vec4(0));
    EXPECT_EQ(forward.GetTexture("_MainTex"), "");
    forward.Clear();
    EXPECT_TRUE(forward.isEmpty());
    EXPECT_FALSE(forward.Has(Shader::PropertyToID("_Color")));
}

// Read in place or as a copied list, a renderer's own materials are the same copies, made once per
// slot; an empty slot stays empty and the shared materials stay untouched.
TEST(Renderer, OwnMaterialsReadInPlaceAreTheCopiesOfTheListedOnes) {
    Testing::TestWorld tw;
    auto first = std::make_shared<Material>("Unlit");
    first->SetName("Body");
    auto second = std::make_shared<Material>("Unlit");
    second->SetName("Outline");
    for (bool inPlaceFirst : {true, false}) {
        SCOPED_TRACE(inPlaceFirst ? "read in place first" : "listed first");
        // Each pass takes a new renderer, so whichever call comes first has to make the copies
        // itself.
        auto* r = Engine::GameObject::Create("R")->AddComponent<MeshRenderer>();
        r->SetSharedMaterials({first, nullptr, second});
        // Held as a vector by value, so the pointers seen by the first read stay put for
        // comparison while the second read runs.
        const std::vector<std::shared_ptr<Material>> before =
            inPlaceFirst ? r->ownMaterials() : r->materials();
        const std::vector<std::shared_ptr<Material>> after =
            inPlaceFirst ? r->materials() : r->ownMaterials();
        ASSERT_EQ(before.size(), 3u);
        // Elements are shared pointers, so equality means the very same material objects; a second
        // round of copying would fail here even with equal contents.
        EXPECT_EQ(before, after);
        // The copies take over the renderer's single list, so after an own read sharedMaterials()
        // names the copies too, at the same address. Code that needs the originals must fetch them
        // before that.
        EXPECT_EQ(&r->ownMaterials(), &r->sharedMaterials());
        EXPECT_EQ(before[0]->name(), "Body (Instance)");
        EXPECT_EQ(before[1], nullptr);
        EXPECT_EQ(before[2]->name(), "Outline (Instance)");
        // The change is made through the earlier list and seen through the renderer, while the
        // original keeps its colour and name.
        before[0]->SetColor(Color::Magenta());
        EXPECT_EQ(r->ownMaterials()[0]->color(), Color::Magenta());
        EXPECT_NE(first->color(), Color::Magenta());
        EXPECT_EQ(first->name(), "Body");
    }
}

// Materials set after the own copies were made get copies of their own on the next read.
TEST(Renderer, MaterialsSetAfterTheOwnCopiesAreCopiedOnTheNextRead) {
    Testing::TestWorld tw;
    auto first = std::make_shared<Material>("Unlit");
    first->SetName("Body");
    auto later = std::make_shared<Material>("Unlit");
    later->SetName("Skin");
    struct Case {
        const char* what;
        std::function<void(Renderer&)> set;
    };
    // The two ways of setting are run through the same checks, since each must make the renderer
    // forget that its materials were already copied.
    const Case cases[] = {
        {"the whole list", [&](Renderer& r) { r.SetSharedMaterials({later}); }},
        {"the first slot", [&](Renderer& r) { r.SetSharedMaterial(later); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* r = Engine::GameObject::Create("R")->AddComponent<MeshRenderer>();
        r->SetSharedMaterials({first});
        // This read puts the renderer in the already copied state before the new material arrives.
        ASSERT_EQ(r->ownMaterials()[0]->name(), "Body (Instance)");
        c.set(*r);
        // Until the next own read the renderer holds the new material itself, not a copy.
        EXPECT_EQ(r->sharedMaterials()[0], later);
        const auto& own = r->ownMaterials();
        ASSERT_EQ(own.size(), 1u);
        EXPECT_NE(own[0], later);
        // The name shows that the copy came from the new material and not from the earlier "Body"
        // copy.
        EXPECT_EQ(own[0]->name(), "Skin (Instance)");
        EXPECT_EQ(later->name(), "Skin");
    }
}

TEST(Renderer, WorldBoundsFollowTheTransformAndDecideVisibility) {
    Testing::TestWorld tw;
    Engine::Screen::SetResolution(1000, 500);
    auto* go = Engine::GameObject::Create("Box");
    auto mesh = std::make_shared<Mesh>();
    // Two opposite corners are enough for bounds of half size 1; no triangles are needed.
    mesh->vertices = {{-1, -1, -1}, {1, 1, 1}};
    mesh->RecalculateBounds();
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    auto* r = go->AddComponent<MeshRenderer>();
    go->transform()->SetPosition({5, 0, 10});
    go->transform()->SetLocalScale({2, 2, 2});
    go->transform()->SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
    const Bounds b = r->bounds();
    ExpectVec(b.center, {5, 0, 10}, "centre");
    // Scaling gives a half size of 2, and a 45 degree turn about y widens x and z to 2 * cos 45 +
    // 2 * sin 45 = 2.8284, while y stays 2.
    ExpectVec(b.extents, {2.8284f, 2, 2.8284f}, "rotated extents");

    auto* cam = Engine::GameObject::Create("Cam")->AddComponent<Camera>();
    EXPECT_TRUE(GeometryUtility::IsVisibleFrom(*r, *cam));
    // Half a turn about y makes the camera face -z, away from the box at z = 10; only the camera
    // moves, so the change in the result is due to culling.
    cam->transform()->SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    EXPECT_FALSE(GeometryUtility::IsVisibleFrom(*r, *cam));
}

TEST(LineRenderer, PositionsInWorldOrLocalSpaceAndBounds) {
    Testing::TestWorld tw;
    auto* go = Engine::GameObject::Create("Line");
    go->transform()->SetPosition({10, 0, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {0, 0, 4});
    line->SetPosition(2, {9, 9, 9});  // out of range: ignored
    line->startWidth = line->endWidth = 0.5f;
    EXPECT_EQ(line->GetPosition(1), glm::vec3(0, 0, 4));
    // Reading past the last position returns zero, matching the ignored write above: neither
    // throws nor grows the line.
    EXPECT_EQ(line->GetPosition(5), glm::vec3(0));
    // The points count as world positions here, so the object's x of 10 plays no part, and the
    // bounds grow by half the 0.5 width on every side.
    ExpectVec(line->bounds().min(), {-0.25f, -0.25f, -0.25f}, "world-space min");
    // Now the same points are relative to the object: (0, 0, 4) becomes (10, 0, 4), and half the
    // width brings the maximum to 10.25, 0.25 and 4.25.
    line->useWorldSpace = false;
    EXPECT_EQ(line->WorldPositions()[1], glm::vec3(10, 0, 4));
    ExpectVec(line->bounds().max(), {10.25f, 0.25f, 4.25f}, "local-space max");
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    Gradient g;
    // The colour keys span 0 to 1 but the alpha keys only 0 to 0.5, so each set must be blended
    // over its own times.
    g.SetKeys({{Color(1, 0, 0), 0.0f}, {Color(0, 0, 1), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    struct Case {
        float t;
        Color expected;
    };
    // At 0.25 the colour is a quarter of the way and alpha halfway, giving 0.5. At 0.75 alpha is
    // past its last key and holds 0, and at 2 both hold their last key.
    const Case cases[] = {{0.0f, Color(1, 0, 0, 1)}, {0.25f, Color(0.75f, 0, 0.25f, 0.5f)}, {0.75f, Color(0.25f, 0, 0.75f, 0)},
                          {2.0f, Color(0, 0, 1, 0)}};
    for (const auto& c : cases) {
        const Color got = g.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.t;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.t;
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.t;
    }
    g.mode = GradientMode::Fixed;
    EXPECT_EQ(g.Evaluate(0.25f).b, 1.0f);  // the next key's colour, no blending
}

// A bloom renders its camera and blits its chain every frame of a match: the stand-in's record of
// those submissions stays bounded and keeps the latest ones.
TEST(RenderRecord, EveryFrameSubmissionsStayBoundedAndKeepTheLatest) {
    Testing::TestWorld tw;
    auto* cam = Engine::GameObject::Create("Cam")->AddComponent<Camera>();
    auto& record = RenderRecord::Current();
    // Ten times the kept amount forces several trims, and the extra 3 ends the run off a multiple
    // of it.
    const size_t frames = 10 * RenderRecord::kKept + 3;
    for (size_t i = 0; i < frames; ++i) {
        // The mask serves as a frame number, so the last kept render can be told from older ones;
        // the blit destination does the same by name.
        cam->cullingMask = static_cast<int32_t>(i);
        cam->Render();
        Graphics::Blit("source", "frame" + std::to_string(i));
        Graphics::DrawMeshInstanced(nullptr, 0, nullptr, {glm::mat4(1)}, MaterialPropertyBlock());
    }
    for (size_t size : {cam->renders().size(), record.blits.size(), record.instancedDraws.size()}) {
        // The size may vary between kKept and just under twice that, so code reading the record
        // must not count on an exact length.
        EXPECT_GE(size, RenderRecord::kKept);
        EXPECT_LT(size, 2 * RenderRecord::kKept);
    }
    EXPECT_EQ(cam->renders().back().cullingMask, static_cast<int32_t>(frames - 1));
    EXPECT_EQ(record.blits.back().destination, "frame" + std::to_string(frames - 1));
    // The oldest entry fits the size only if the kept ones are an unbroken run up to the last. If
    // kKept were 4, there would be 43 frames, and a record of 7 would start at frame36 and end at
    // frame42.
    EXPECT_EQ(record.blits.front().destination, "frame" + std::to_string(frames - record.blits.size()));
}
