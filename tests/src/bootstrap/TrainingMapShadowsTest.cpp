#include <gtest/gtest.h>

#include <chrono>

#include "core/scene/SceneLoader.h"
#include "lobby/LobbyController.h"
#include "match/player/camera/PlayerCameraController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "support/ClientWorld.h"
#include "support/Finger.h"
#include "match/world/grass/GrassCollider.h"
#include "platform/render/MeshRenderer.h"
#include "visuals/rendering/CameraSync.h"
#include "visuals/rendering/CommandBufferGrass.h"
#include "visuals/rendering/ShadowsManager.h"

namespace {

// The demo configuration's training match entered from the lobby as a finger would: the map's
// shadow manager takes the match camera and builds the shadow camera that follows it.
Testing::ClientWorld::Options Demo() {
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    return options;
}

// From the first scene to the training map, its entry tapped in the lobby.
void EnterTraining(Testing::ClientWorld& client) {
    ASSERT_TRUE(client.LoadFirstScene() && client.UntilScene("Lobby", std::chrono::seconds(30)));
    Engine::GameObject* entry = nullptr;
    ASSERT_TRUE(client.Until([&] {
        auto* lobby = Quillory::Lobby::LobbyController::Instance();
        auto* t = lobby && lobby->IsStarted() ? Testing::Finger::FindByName(lobby->transform(), "TrainingButton") : nullptr;
        entry = t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
        auto* loader = Core::SceneLoader::Instance();
        return entry && loader && loader->IsIdle() && !loader->IsFading();
    }));
    ASSERT_TRUE(Testing::Finger::Tap(entry));
    ASSERT_TRUE(client.test().StepUntil([&] { return client.ActiveScene() == "Tutorial_battle"; }, 60 * 60));
}

TEST(TrainingMapShadowsTest, TheShadowManagerFollowsTheMatchCamera) {
    Testing::ClientWorld client(Demo());
    ASSERT_NO_FATAL_FAILURE(EnterTraining(client));
    auto& tw = client.test();
    Quillory::ShadowsManager* shadows = nullptr;
    ASSERT_TRUE(tw.StepUntil([&] {
        shadows = tw.world().FindObjectOfType<Quillory::ShadowsManager>();
        return shadows && shadows->built();
    }, 60 * 30));
    const auto* controller = Quillory::Match::PlayerCameraController::instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(shadows->camera.Get(), controller->camera.Get());
    ASSERT_NE(shadows->shadowCamera(), nullptr);
    EXPECT_EQ(shadows->shadowCamera()->GetComponent<Quillory::CameraSync>()->targetCamera.Get(), controller->camera.Get());
    EXPECT_EQ(shadows->shadowPlane(), nullptr);  // the training map has no baked shadow meshes
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty());
}

// The player camera's grass pass takes every patch of the map: their renderers leave normal
// drawing and are drawn by the buffer. The camera scaler finds the screen as it is: no line.
TEST(TrainingMapShadowsTest, TheGrassPassDrawsEveryPatchOfTheMap) {
    Testing::ClientWorld client(Demo());
    ASSERT_NO_FATAL_FAILURE(EnterTraining(client));
    auto& tw = client.test();
    Quillory::CommandBufferGrass* grass = nullptr;
    ASSERT_TRUE(tw.StepUntil([&] {
        grass = tw.world().FindObjectOfType<Quillory::CommandBufferGrass>();
        return grass && grass->buffer();
    }, 60 * 30));
    size_t patches = 0;
    for (auto* root : tw.world().RootObjects()) patches += root->GetComponentsInChildren<Quillory::Match::GrassCollider>().size();
    EXPECT_EQ(patches, 3u);
    ASSERT_EQ(grass->grasses.size(), patches);
    for (const auto& r : grass->grasses) {
        ASSERT_NE(r.Get(), nullptr);
        EXPECT_NE(r->gameObject()->GetComponent<Quillory::Match::GrassCollider>(), nullptr) << r->gameObject()->name();
        EXPECT_FALSE(r->enabled()) << r->gameObject()->name() << " is drawn by the pass only";
    }
    tw.Step(60);
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "Camera Scaler"), 0);
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Log, "Wait camera"), 0);
}

}  // namespace
