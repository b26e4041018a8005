/*
 * Checks small visual behaviours that react to time, activation or animation events: a floor
 * pointer, ground waves, trail cuts, moving texture offsets, texture swaps and a clip that faces
 * the camera. Each test builds its objects in a test world, advances it by fixed steps and reads
 * materials, transforms or trails. Step lengths are chosen so that elapsed time falls clearly
 * before or after a threshold. Where a component reads its fields on activation, the object is
 * kept inactive until they are set. The generator test also loads a wave from the project's
 * assets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <memory>

#include "match/player/camera/PlayerCameraController.h"
#include "match/player/control/PlayerController.h"
#include "platform/engine/Resources.h"
#include "platform/render/RenderComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/SwfClipController.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UITexture.h"
#include "support/TestWorld.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "visuals/rendering/ChangeScaleAfterAnimation.h"
#include "visuals/rendering/ChangeTextureByAnimEvent.h"
#include "visuals/rendering/FloorAnimatedPointer.h"
#include "visuals/rendering/GroundHighlightController.h"
#include "visuals/rendering/GroundHighlightGenerator.h"
#include "visuals/rendering/LookAtCameraSwfConstraint.h"
#include "visuals/rendering/RestartParticleWhenEnabled.h"
#include "visuals/rendering/TrailRendererCutter.h"
#include "visuals/rendering/UVAnimationMover_FXFARE.h"

using namespace Quillory;

namespace {

// Gives the pointer five move frames and three arrow frames; the frame numbers expected in the
// tests below follow from these counts. The renderer is handed back so that a test can read the
// texture being shown.
FloorAnimatedPointer* Pointer(Testing::TestWorld& tw, Render::MeshRenderer** outRenderer) {
    auto* go = tw.world().CreateGameObject("Pointer");
    auto* r = go->AddComponent<Render::MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<Render::Material>());
    auto* p = go->AddComponent<FloorAnimatedPointer>();
    p->renderer = r;
    p->moveAnimationTextures = {"m0", "m1", "m2", "m3", "m4"};
    p->arrowAnimationTextures = {"a0", "a1", "a2"};
    *outRenderer = r;
    return p;
}

TEST(FloorAnimatedPointerTest, MoveFramesRoundHalvesToEven) {
    Testing::TestWorld tw;
    Render::MeshRenderer* r = nullptr;
    FloorAnimatedPointer* p = Pointer(tw, &r);
    // The frame is progress × 4, since five frames have a last index of 4, rounded with halves
    // going to the even side: 0.625 gives 2.5 and shows m2, 0.875 gives 3.5 and shows m4, 0.125
    // gives 0.5 and shows m0.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "m0"}, {0.5f, "m2"}, {0.625f, "m2"}, {0.875f, "m4"}, {0.125f, "m0"}, {0.375f, "m2"}, {0.99f, "m4"},
    };
    for (const auto& [progress, frame] : cases) {
        p->SetMoveProgress(progress);
        EXPECT_EQ(r->material()->mainTexture(), frame) << progress;
    }
}

TEST(FloorAnimatedPointerTest, TheArrowAnimationRunsOnceAndRestartsAfterAMove) {
    // A step of 0.125 is exact in binary, so the half-way point of the arrow animation is hit
    // without rounding error.
    Testing::TestWorld tw(0.125);
    Render::MeshRenderer* r = nullptr;
    FloorAnimatedPointer* p = Pointer(tw, &r);
    tw.Step();
    p->SetMoveProgress(1);
    tw.Step();
    EXPECT_EQ(r->material()->mainTexture(), "a0");
    // One step of 0.125 s is half of a 0.25 s play time, and the factor 2 is the last index of the
    // three arrow frames.
    tw.Step();  // half the play time: 0.5 × 2 = 1
    EXPECT_EQ(r->material()->mainTexture(), "a1");
    tw.Step(6);
    EXPECT_EQ(r->material()->mainTexture(), "a2");  // the last frame stays
    p->SetMoveProgress(0.25f);
    // A start time of -1 means that no arrow animation is running; progress below the end sets it
    // at once, before the next step.
    EXPECT_EQ(p->arrowStartTime(), -1);
    EXPECT_EQ(r->material()->mainTexture(), "m1");
    tw.Step();
    EXPECT_EQ(r->material()->mainTexture(), "m1");  // stopped
    p->SetMoveProgress(1);
    tw.Step();
    EXPECT_EQ(r->material()->mainTexture(), "a0");  // from its first frame again
}

TEST(GroundHighlightTest, AWaveIsScaledByItsWidthAndRemovesItselfAfterItsPeriod) {
    Testing::TestWorld tw(0.1);
    auto* go = tw.world().CreateGameObject("Wave");
    go->transform()->SetPosition({3, 0, 4});
    auto* r = go->AddComponent<Render::MeshRenderer>();
    auto shared = std::make_shared<Render::Material>();
    r->SetSharedMaterial(shared);
    auto* wave = go->AddComponent<GroundHighlightController>();
    wave->mr = r;
    // The wave's period is timeout plus duration, here 1 + 2 = 3 s.
    wave->timeout = 1;
    wave->duration = 2;
    wave->width = 4;
    Engine::Ref<Engine::GameObject> ref(go);
    tw.Step();
    // The width of 4 shows as a scale of 10 on the ground axes, while the height stays at 1.
    EXPECT_EQ(go->transform()->localScale(), glm::vec3(10, 1, 10));
    ASSERT_TRUE(wave->materialInstance());
    // Centre and time differ from wave to wave, so writing them to the shared material would
    // change every renderer that uses it.
    EXPECT_NE(wave->materialInstance(), shared);  // its own copy
    EXPECT_EQ(wave->materialInstance()->GetVector(std::string_view("_Center")), glm::vec4(3, 0, 4, 0));
    EXPECT_EQ(wave->materialInstance()->GetFloat(std::string_view("_Width")), 4.0f);
    tw.Step(25);
    ASSERT_TRUE(ref);
    // After 26 steps about 2.6 s have passed; the tolerance leaves room for one step, since the
    // time may count from the first update.
    EXPECT_NEAR(wave->materialInstance()->GetFloat(std::string_view("_TimeIn")), 2.5f, 0.11f);
    // Now 34 steps, or 3.4 s, have passed, beyond the 3 s period. The check goes through the
    // reference because the wave pointer must not be used once the object is gone.
    tw.Step(8);
    EXPECT_FALSE(ref);
}

TEST(TrailCutterTest, ADelayedCutWaitsAndDisablingCutsAtOnceAndCancelsIt) {
    Testing::TestWorld tw(0.1);
    auto* go = tw.world().CreateGameObject("Trail");
    auto* trail = go->AddComponent<Particles::TrailRenderer>();
    auto* cutter = go->AddComponent<TrailRendererCutter>();
    cutter->Reset();
    ASSERT_EQ(cutter->renderers[0].Get(), trail);
    cutter->cutDelay = 0.3f;
    float x = 0;
    // Two points drawn by hand; the trail records nothing of its own between them.
    auto drawn = [&] {
        // Emission is on just for the two hand-made points. Left on, it would let later steps add
        // points of their own and spoil the zero counts. The position moves on by 1 for each point
        // across calls, and advancing by 0 adds a point without ageing the trail.
        trail->emitting = true;
        for (int i = 0; i < 2; ++i) {
            go->transform()->SetPosition({x += 1, 0, 0});
            trail->Advance(0);
        }
        trail->emitting = false;
    };
    drawn();
    cutter->CutTrails();
    // At 0.2 s the 0.3 s delay is still running; the next two steps reach 0.4 s and pass it.
    tw.Step(2);
    EXPECT_GT(trail->positionCount(), 0);
    tw.Step(2);
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_EQ(cutter->cutTime(), -1);
    drawn();
    cutter->CutTrails();
    go->SetActive(false);
    EXPECT_EQ(trail->positionCount(), 0);
    // The cut time is back at -1, so no pending cut is left to hit a trail drawn after the object
    // is enabled again.
    EXPECT_EQ(cutter->cutTime(), -1);
    // With no delay the cut is immediate.
    go->SetActive(true);
    cutter->cutDelay = 0;
    drawn();
    cutter->CutTrails();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST(UVAnimationMoverTest, OffsetsFoldBackByOneAndAMissingPropertyKeepsItsVector) {
    Testing::TestWorld tw(0.1);
    auto* go = tw.world().CreateGameObject("FX");
    go->SetActive(false);
    auto* r = go->AddComponent<Render::MeshRenderer>();
    auto shared = std::make_shared<Render::Material>();
    // Only the main texture's vector exists on the material; the mask's is left out on purpose, so
    // the mover has to warn and start from the description's own vector.
    shared->SetVector(std::string_view("_MainTex_ST"), glm::vec4(2, 2, 0, 0));
    r->SetSharedMaterial(shared);
    auto* mover = go->AddComponent<UVAnimationMover_FXFARE>();
    UVAnimationMover_FXFARE::AnimationChanelDesc main;
    main.TextureSlotName = "_MainTex";
    main.xSpeed = 0.5f;
    UVAnimationMover_FXFARE::AnimationChanelDesc mask;
    mask.TextureSlotName = "_Mask";
    mask.ySpeed = -0.75f;
    mask.st = {1, 1, 0, 0.5f};
    mover->AnimationChanelDescArray = {main, mask};
    go->SetActive(true);
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Warning, "material doesn't have _Mask_ST property"), 1);
    tw.Step(30);  // 3 s
    Render::MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    const glm::vec4 a = block.GetVector(std::string_view("_MainTex_ST"));
    EXPECT_EQ(a.x, 2.0f);  // taken from the material
    // The offset after 3 s is 0.5 × 3 = 1.5, folded back to 0.5.
    EXPECT_NEAR(a.z, 0.5f, 1e-5f);
    const glm::vec4 b = block.GetVector(std::string_view("_Mask_ST"));
    // The mask starts at 0.5 and moves by -0.75 × 3 = -2.25, giving -1.75; the fold keeps the sign
    // and leaves -0.75, not 0.25.
    EXPECT_NEAR(b.w, std::fmod(0.5f - 2.25f, 1.0f), 1e-5f);  // sign kept
    EXPECT_EQ(shared->GetVector(std::string_view("_MainTex_ST")).z, 0.0f);  // the shared material never changes
    // The shorter text would also match a warning for the main texture, so a count of 1 shows that
    // it had none and that the mask's was not repeated in 30 steps.
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Warning, "material doesn't have"), 1);
}

TEST(SmallEffectsTest, RestartScaleTextureSwapAndTheCameraFacingClip) {
    Testing::TestWorld tw;
    // Particle restart on every enabling.
    auto* fx = tw.world().CreateGameObject("FX");
    auto* ps = fx->AddComponent<Particles::ParticleSystem>();
    fx->SetActive(false);
    fx->AddComponent<RestartParticleWhenEnabled>();
    fx->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    // Scale forced after animation.
    auto* scaled = tw.world().CreateGameObject("Scaled")->AddComponent<ChangeScaleAfterAnimation>();
    scaled->targetScale = {2, 2, 2};
    // Texture swap through the interface texture on the same object.
    auto* icon = tw.world().CreateGameObject("Icon");
    auto* widget = icon->AddComponent<Gui::UITexture>();
    auto* swap = icon->AddComponent<ChangeTextureByAnimEvent>();
    // This just stores the texture; the widget receives it when ChangeTexture is called further
    // down.
    swap->SetNewTexture(std::make_shared<Gui::Texture>(Gui::Texture{"open", 8, 8}));
    // A clip facing the match camera keeps its parent's right axis.
    auto* rig = tw.world().CreateGameObject("CameraRig");
    auto* cam = tw.world().CreateGameObject("Camera", rig->transform())->AddComponent<Render::Camera>();
    rig->AddComponent<Match::PlayerCameraController>();
    // The camera sits straight across from the holder's x axis, so the clip can face it exactly
    // and still keep its right axis equal to the holder's.
    cam->transform()->SetPosition({0, 10, -10});
    auto* holder = tw.world().CreateGameObject("Holder");
    auto* clipGo = tw.world().CreateGameObject("Clip", holder->transform());
    auto* clip = clipGo->AddComponent<Particles::SwfClipController>();
    clip->clip = std::make_shared<Particles::SwfClip>();
    // Ten frames at one per second, looping, keep the clip playing through the step that follows
    // Play.
    clip->clip->frameCount = 10;
    clip->clip->frameRate = 1;
    clip->loopMode = Particles::SwfLoopMode::Loop;
    clipGo->AddComponent<LookAtCameraSwfConstraint>()->swfClipController = clip;
    tw.Step();
    EXPECT_EQ(clipGo->transform()->rotation(), glm::quat(1, 0, 0, 0));  // not playing: untouched
    EXPECT_EQ(scaled->transform()->localScale(), glm::vec3(2));
    swap->ChangeTexture();
    ASSERT_TRUE(widget->mainTexture());
    EXPECT_EQ(widget->mainTexture()->name, "open");
    clip->Play(true);
    tw.Step();
    const glm::vec3 toCamera = glm::normalize(cam->transform()->position() - clipGo->transform()->position());
    EXPECT_NEAR(glm::dot(clipGo->transform()->forward(), toCamera), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(clipGo->transform()->right(), holder->transform()->right()), 1.0f, 1e-4f);
}

// A clip's "ChangeTexture" event reaches the swap on the state machine's object, as a receiver.
TEST(EffectBehavioursTest, AClipEventSwapsTheTextureOfTheStateMachinesObject) {
    Testing::TestWorld tw(0.1);
    auto* icon = tw.world().CreateGameObject("Icon");
    auto* widget = icon->AddComponent<Gui::UITexture>();
    icon->AddComponent<ChangeTextureByAnimEvent>()->SetNewTexture(std::make_shared<Gui::Texture>(Gui::Texture{"lit", 8, 8}));
    auto clip = std::make_shared<Animation::AnimationClip>("Cast", 0.5f);
    clip->AddEvent(0.3f, "ChangeTexture");
    auto graph = std::make_shared<Animation::AnimatorController>();
    graph->AddState("Cast", clip);
    icon->AddComponent<Animation::Animator>()->SetRuntimeAnimatorController(graph);
    tw.Step(2);
    // After 0.2 s the event at 0.3 s is still ahead, so the stored texture must not show yet.
    // Three more steps carry the clip past it.
    EXPECT_FALSE(widget->mainTexture() && widget->mainTexture()->name == "lit");
    tw.Step(3);
    ASSERT_TRUE(widget->mainTexture());
    EXPECT_EQ(widget->mainTexture()->name, "lit");
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty());
}

}  // namespace

namespace {

TEST(GroundHighlightGeneratorTest, WavesFollowEveryPeriodFromOneSecondAfterStartUnderAPlayerOnly) {
    Testing::TestWorld tw(0.25);
    tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
    // The wave is built from an asset, so the component types it contains have to be registered
    // before the generator creates one.
    Render::RegisterRenderComponents(tw.world().Registry());
    GroundHighlightController::Register(tw.world().Registry());
    auto* player = tw.world().CreateGameObject("Player");
    player->AddComponent<Match::PlayerController>();
    player->transform()->SetPosition({2, 5, 3});
    auto* gen = tw.world().CreateGameObject("Waves", player->transform())->AddComponent<GroundHighlightGenerator>();
    gen->groundWave = "Effects/GroundWave";
    // Together with the duration this makes a period of 0.5 + 1 = 1.5 s.
    gen->timeout = 0.5f;
    gen->duration = 1;
    gen->width = 2;
    // This generator has no player above it in the hierarchy, so it must stay inactive even though
    // its wave asset is set.
    auto* idle = tw.world().CreateGameObject("Alone")->AddComponent<GroundHighlightGenerator>();
    idle->groundWave = "Effects/GroundWave";
    auto waves = [&] {
        int n = 0;
        // Waves already marked for removal are left out, so one that is ending does not count as
        // alive beside its successor.
        for (auto* root : tw.world().RootObjects()) n += root->name() == "GroundWave" && !root->IsDestroyRequested();
        return n;
    };
    tw.Step(5);  // 1.25 s: active, no wave yet
    EXPECT_TRUE(gen->active());
    EXPECT_FALSE(idle->active());
    EXPECT_EQ(waves(), 0);
    // The first wave comes one full period (1.5 s) after activation, not before.
    tw.Step(5);
    EXPECT_EQ(waves(), 0);
    ASSERT_TRUE(tw.StepUntil([&] { return waves() == 1; }, 6));
    GroundHighlightController* wave = nullptr;
    for (auto* root : tw.world().RootObjects()) {
        if (root->name() == "GroundWave") wave = root->GetComponent<GroundHighlightController>();
    }
    ASSERT_NE(wave, nullptr);
    EXPECT_TRUE(wave->mr->enabled());
    EXPECT_EQ(wave->width, 2.0f);
    // The wave takes the player's x and z but lies at height 0, although the player stands at 5.
    EXPECT_EQ(wave->transform()->position(), glm::vec3(2, 0, 3));
    // One more every period, each removing itself a period after it starts: never more than two.
    std::set<int64_t> seen;
    int most = 0;
    for (int i = 0; i < 28; ++i) {  // 7 s
        tw.Step();
        most = std::max(most, waves());
        for (auto* root : tw.world().RootObjects()) {
            if (root->name() == "GroundWave") seen.insert(root->GetInstanceID());
        }
    }
    EXPECT_LE(most, 2);
    // Seven seconds hold four full periods of 1.5 s, and the wave already alive is counted too, so
    // five is the upper bound. Collecting instance ids counts a wave once however many frames it
    // lives.
    EXPECT_GE(seen.size(), 4u);
    EXPECT_LE(seen.size(), 5u);
    EXPECT_FALSE(tw.HasLineContaining("[GroundHighlightGenerator]"));
}

}  // namespace
