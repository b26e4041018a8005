/*
 * Checks the grass pass, camera messages, camera syncing and the baked-shadow setup. The grass and
 * shadow components do their work over several frames, so the tests step the world until the
 * result is ready and then inspect command buffers, layers, masks and created objects. Messages
 * link the parts: a sender's address selects receivers that switch cameras, and the shadow camera
 * answers one of them. Both long-lived passes are also switched off and on again to show that
 * nothing is added twice.
 */
#include <gtest/gtest.h>

#include <memory>

#include "match/player/camera/PlayerCameraController.h"
#include "match/world/grass/GrassCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"
#include "visuals/rendering/CameraSync.h"
#include "visuals/rendering/CommandBufferGrass.h"
#include "visuals/rendering/MessageReciever.h"
#include "visuals/rendering/MessageSender.h"
#include "visuals/rendering/ShadowsManager.h"

using namespace Quillory;

namespace {

// Builds one patch that the grass pass can pick up: a grass collider with a renderer on the same
// object. The material is there for the pass to draw with.
Render::MeshRenderer* Grass(Testing::TestWorld& tw) {
    auto* go = tw.world().CreateGameObject("Grass");
    go->AddComponent<Engine::BoxCollider>();
    go->AddComponent<Match::GrassCollider>();
    auto* r = go->AddComponent<Render::MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<Render::Material>("Grass"));
    return r;
}

TEST(CommandBufferGrassTest, WaitsForItsCameraThenRecordsThePassAndHidesTheGrass) {
    Testing::TestWorld tw(0.1);
    Engine::Screen::SetResolution(1280, 720);
    auto* a = Grass(tw);
    auto* b = Grass(tw);
    auto* grass = tw.world().CreateGameObject("GrassPass")->AddComponent<CommandBufferGrass>();
    grass->mergeShader = "Hidden/GrassMerge";
    // A line after each 0.2 s wait while no camera is set.
    ASSERT_TRUE(tw.StepUntil([&] { return tw.CountContaining(Engine::LogType::Log, "Wait camera") == 10; }, 40));
    EXPECT_FALSE(grass->buffer());
    auto* camera = tw.world().CreateGameObject("Camera")->AddComponent<Render::Camera>();
    grass->camera = camera;
    tw.Step(4);
    // Setting the camera does not cut the current wait short. It still ends with its line, the
    // eleventh, and only then is the pass built.
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Log, "Wait camera"), 11);  // the wait under way ends
    ASSERT_TRUE(grass->buffer());
    EXPECT_EQ(grass->buffer()->name, "GrassCommandBuffer");
    EXPECT_TRUE(camera->depthTextureMode);
    EXPECT_EQ(grass->screenTexture()->width, 1280);
    EXPECT_EQ(grass->screenTexture()->depth, 24);
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(b->enabled());
    using K = Render::RenderCommand::Kind;
    const auto& cmds = grass->buffer()->commands();
    // Seven commands are fixed and each patch adds one draw, so two patches make nine. The patches
    // are drawn to their own cleared target, and the last blit uses the merge material.
    ASSERT_EQ(cmds.size(), 9u);
    const K order[] = {K::Blit, K::SetGlobalTexture, K::SetGlobalTexture, K::GetTemporaryRT, K::SetRenderTarget,
                       K::ClearRenderTarget, K::DrawRenderer, K::DrawRenderer, K::Blit};
    for (size_t i = 0; i < cmds.size(); ++i) EXPECT_EQ(cmds[i].kind, order[i]) << i;
    EXPECT_EQ(cmds[1].destination, "_ScreenTexture");
    EXPECT_EQ(cmds[2].destination, "_ScreenDepth");
    EXPECT_EQ(cmds[3].destination, "GrassesRT");
    EXPECT_EQ(cmds[5].color, Render::Color(0, 0, 0, 0));
    EXPECT_EQ(cmds[8].material, grass->mergeMaterial());
    EXPECT_EQ(camera->GetCommandBuffers(grass->cameraEvent).size(), 1u);

    // A grass patch added later is drawn normally.
    auto* late = Grass(tw);
    tw.Step();
    EXPECT_TRUE(late->enabled());
    // The buffer was recorded for the first two patches. Hiding the late one as well would make it
    // vanish, because no command draws it.
    EXPECT_EQ(grass->grasses.size(), 2u);

    // Disabled, the pass leaves the camera; enabled again it comes back (once), or the grass
    // would be gone for good.
    grass->SetEnabled(false);
    EXPECT_TRUE(camera->GetCommandBuffers(grass->cameraEvent).empty());
    grass->SetEnabled(true);
    grass->SetEnabled(true);
    EXPECT_EQ(camera->GetCommandBuffers(grass->cameraEvent).size(), 1u);
}

TEST(MessagesTest, ASenderRunsTheActiveReceiversOfItsAddressOnly) {
    Testing::TestWorld tw;
    // Address and action are set after the component is live on an active object, and they still
    // count when a sender fires without a step in between.
    auto receiver = [&](const char* address, RuntimeActions action) {
        auto* go = tw.world().CreateGameObject("Receiver");
        auto* cam = go->AddComponent<Render::Camera>();
        auto* r = go->AddComponent<MessageReciever>();
        r->address = address;
        r->runtimeActions = action;
        return cam;
    };
    auto* off = receiver("DisablePlayerCamera", RuntimeActions::DisableCamera);
    auto* other = receiver("Other", RuntimeActions::DisableCamera);
    auto* hidden = receiver("DisablePlayerCamera", RuntimeActions::DisableCamera);
    hidden->gameObject()->SetActive(false);
    auto* go = tw.world().CreateGameObject("Sender");
    go->SetActive(false);
    auto* sender = go->AddComponent<MessageSender>();
    sender->address = "DisablePlayerCamera";
    sender->runtimeEvent = RuntimeEvents::Enabled;
    // Activation is the sender's trigger, so address and event have to be set before it; the
    // message takes effect at once.
    go->SetActive(true);
    EXPECT_FALSE(off->enabled());
    EXPECT_TRUE(other->enabled());
    hidden->gameObject()->SetActive(true);
    EXPECT_TRUE(hidden->enabled());  // it was inactive when the message went out
    auto* on = receiver("Wake", RuntimeActions::EnableCamera);
    on->SetEnabled(false);
    sender->address = "Wake";
    // The sender uses the address it holds at the moment of sending, so one sender can serve
    // several addresses in turn.
    sender->Send();
    EXPECT_TRUE(on->enabled());
}

TEST(CameraSyncTest, CopiesEveryFramesSkipFrames) {
    Testing::TestWorld tw;
    auto* target = tw.world().CreateGameObject("Game")->AddComponent<Render::Camera>();
    target->SetOrthographic(true);
    target->SetOrthographicSize(7);
    auto* go = tw.world().CreateGameObject("Follower");
    auto* own = go->AddComponent<Render::Camera>();
    own->SetOrthographic(true);
    auto* sync = go->AddComponent<CameraSync>();
    sync->targetCamera = target;
    sync->framesSkip = 2;
    int copies = 0;
    float x = 0;
    for (int i = 0; i < 6; ++i) {
        target->transform()->SetPosition({x += 1, 0, 0});
        tw.Step();
        // The target moves each frame, so the positions match just in frames where a copy was
        // made. Small whole numbers are exact as floats, which makes the plain comparison
        // reliable. Six frames at a skip of 2 give three copies.
        if (own->transform()->position().x == x) ++copies;
    }
    EXPECT_EQ(copies, 3);
    EXPECT_EQ(own->orthographicSize(), 7.0f);
}

struct ShadowScene {
    Render::Camera* game = nullptr;
    ShadowsManager* shadows = nullptr;
    Engine::GameObject* ground = nullptr;
};

// Sets up a game camera, one ground object and the manager, with an optional shadow caster. The
// manager finds casters by their material's shader name, so the caster's "ShadowBake" has to equal
// shadowLightmap.
ShadowScene MakeShadowScene(Testing::TestWorld& tw, bool withCaster) {
    ShadowScene s;
    auto* camGo = tw.world().CreateGameObject("GameCamera");
    s.game = camGo->AddComponent<Render::Camera>();
    s.game->SetOrthographicSize(9);
    s.game->cullingMask = -1;
    if (withCaster) {
        auto* caster = tw.world().CreateGameObject("Bake");
        auto mesh = std::make_shared<Render::Mesh>();
        // Two opposite corners are enough to fix the bounds from which the plane is placed and
        // sized.
        mesh->vertices = {{-2, 0, -3}, {4, 1, 5}};
        caster->AddComponent<Render::MeshFilter>()->sharedMesh = mesh;
        caster->AddComponent<Render::MeshRenderer>()->SetSharedMaterial(std::make_shared<Render::Material>("ShadowBake"));
    }
    s.ground = tw.world().CreateGameObject("Ground");
    s.ground->SetLayer(Engine::LayerMask::NameToLayer("Grounds"));
    s.ground->AddComponent<Render::MeshRenderer>();
    s.shadows = tw.world().CreateGameObject("Shadows")->AddComponent<ShadowsManager>();
    s.shadows->camera = s.game;
    s.shadows->shadowLightmap = "ShadowBake";
    s.shadows->shadowLightmapRT = "ShadowBakeRT";
    s.shadows->shadowsRenderMat = std::make_shared<Render::Material>("ShadowPlane");
    s.shadows->plane1 = std::make_shared<Render::Mesh>();
    return s;
}

TEST(ShadowsManagerTest, BuildsThePlaneCameraAndTextureFromTheMarkedMeshes) {
    Testing::TestWorld tw;
    ShadowScene s = MakeShadowScene(tw, true);
    tw.Step(10);
    ASSERT_TRUE(s.shadows->built());
    ASSERT_EQ(s.shadows->shadowBakes.size(), 1u);
    const int32_t shadowsLayer = Engine::LayerMask::NameToLayer("Shadows");
    EXPECT_EQ(s.shadows->shadowBakes[0]->gameObject()->layer(), shadowsLayer);
    EXPECT_EQ(s.shadows->shadowBakes[0]->sharedMaterial()->shaderName(), "ShadowBakeRT");
    EXPECT_TRUE(s.shadows->shadowBakes[0]->sharedMaterial()->enableInstancing);
    auto* plane = s.shadows->shadowPlane();
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->transform()->position(), glm::vec3(-2, 0, -3));
    // The plane starts at the lowest corner and spans the bounds: 4 - (-2) = 6 along x and 5 -
    // (-3) = 8 along z.
    EXPECT_EQ(plane->transform()->localScale(), glm::vec3(6, 1, 8));
    EXPECT_EQ(s.shadows->texture()->width, 1024);
    EXPECT_EQ(s.shadows->texture()->format, Render::RenderTextureFormat::R8);
    EXPECT_EQ(s.shadows->shadowsRenderMat->GetTexture(std::string_view("_ShadowsTex")), s.shadows->texture()->name);
    auto* shadowCam = s.shadows->shadowCamera()->GetComponent<Render::Camera>();
    EXPECT_TRUE(shadowCam->orthographic());
    EXPECT_EQ(shadowCam->orthographicSize(), 9.0f);
    EXPECT_EQ(shadowCam->cullingMask, 1 << shadowsLayer);
    EXPECT_FALSE(shadowCam->allowHDR);
    // Starting from all layers, bits 14 and 15 are cleared and bit 15 is set again, so bit 14
    // alone ends up off: 0xFFFFBFFF.
    EXPECT_EQ(s.game->cullingMask, static_cast<int32_t>((0xFFFFFFFFu & ~0xC000u) | 0x8000u));
    EXPECT_EQ(s.shadows->groundMaskCopies(), 1u);

    // The shadow camera answers the "DisablePlayerCamera" message.
    auto* senderGo = tw.world().CreateGameObject("Sender");
    senderGo->SetActive(false);
    auto* sender = senderGo->AddComponent<MessageSender>();
    sender->address = "DisablePlayerCamera";
    sender->runtimeEvent = RuntimeEvents::Enabled;
    senderGo->SetActive(true);
    // No step lies between sending and this check, so the camera is switched off within the
    // activation itself.
    EXPECT_FALSE(shadowCam->enabled());
}

TEST(ShadowsManagerTest, ARebuildReplacesTheGroundMasksAndAnEmptySceneMakesNoInvertedPlane) {
    Testing::TestWorld tw;
    ShadowScene s = MakeShadowScene(tw, false);
    tw.Step(10);
    ASSERT_TRUE(s.shadows->built());
    // Without a caster there are no vertices to bound, so the plane is skipped while the rest is
    // still built.
    EXPECT_EQ(s.shadows->shadowPlane(), nullptr);
    EXPECT_EQ(s.shadows->groundMaskCopies(), 1u);
    // The game camera goes away and comes back: a rebuild, with one set of ground masks still.
    s.game->SetEnabled(false);
    tw.Step(10);
    EXPECT_FALSE(s.shadows->built());
    s.game->SetEnabled(true);
    tw.Step(10);
    ASSERT_TRUE(s.shadows->built());
    EXPECT_EQ(s.shadows->groundMaskCopies(), 1u);
    int grounds = 0;
    for (auto* root : tw.world().RootObjects()) {
        if (root->name() == "Ground") ++grounds;
    }
    // A mask copy keeps the name of its ground object, so a copy surviving from the first build
    // would raise this to 3.
    EXPECT_EQ(grounds, 2);  // the original and one mask copy
    int cameras = 0;
    for (auto* root : tw.world().RootObjects()) {
        if (root->name() == "ShadowsRenderCamera") ++cameras;
    }
    // The same holds for the shadow camera: the rebuild must not leave the earlier one beside the
    // new one.
    EXPECT_EQ(cameras, 1);
}

TEST(ShadowsManagerTest, AdoptsThePlayerCameraWhenItHasNone) {
    Testing::TestWorld tw;
    auto* shadows = tw.world().CreateGameObject("Shadows")->AddComponent<ShadowsManager>();
    auto* rig = tw.world().CreateGameObject("CameraRig");
    auto* cam = tw.world().CreateGameObject("Camera", rig->transform())->AddComponent<Render::Camera>();
    rig->AddComponent<Match::PlayerCameraController>();
    // The manager has to find the camera below the player camera controller first and then build,
    // all within these 20 steps and without materials or a plane mesh being set.
    tw.Step(20);
    EXPECT_EQ(shadows->camera.Get(), cam);
    EXPECT_TRUE(shadows->built());
}

}  // namespace
