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
#include "visuals/rendering/CameraSync.h"
#include "visuals/rendering/ShadowsManager.h"

namespace {

// The demo configuration's training match entered from the lobby as a finger would: the map's
// shadow manager takes the match camera and builds the shadow camera that follows it.
TEST(TrainingMapShadowsTest, TheShadowManagerFollowsTheMatchCamera) {
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    Testing::ClientWorld client(options);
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
    auto& tw = client.test();
    ASSERT_TRUE(tw.StepUntil([&] { return client.ActiveScene() == "Tutorial_battle"; }, 60 * 60));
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

}  // namespace
