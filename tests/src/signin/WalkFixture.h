#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bootstrap/Bootstrap.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/prefs/DataFolder.h"
#include "support/DevServer.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

// The executable's composition (the real bootstrap, scenes and assets) against the local game
// server, from the first scene on. Each "run" is a fresh world on the same data folder.
class WalkFixture : public ::testing::Test {
protected:
    WalkFixture() : server({"--game", "--data", (dir / "server").string()}) {}

    void SetUp() override { ASSERT_TRUE(server.Running()); }

    // A new client process: its own world, the shared data folder.
    void StartRun() {
        tw.reset();
        tw = std::make_unique<Testing::TestWorld>();
        std::string error;
        ASSERT_TRUE(Engine::DataFolder::Ensure(dir.path() / "client", error)) << error;
        Bootstrap::SetUpWorld(tw->world(), kAssets, dir.path() / "client");
        Engine::World::Scope scope(tw->world());
        Bootstrap::UseGameServer("http://127.0.0.1:" + std::to_string(server.Port()));
    }
    bool LoadFirstScene() { return tw->world().Scenes().LoadSceneImmediate(Bootstrap::FirstSceneName(tw->world())); }
    std::string ActiveScene() { return tw->world().Scenes().GetActiveScene().name; }
    bool Until(const std::function<bool()>& pred, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        return Testing::StepRealtimeUntil(*tw, pred, limit);
    }
    bool UntilLobby() { return Until([&] { return ActiveScene() == "Lobby"; }); }

    static inline const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";
    Testing::TempDir dir{"quil-walk"};
    Testing::DevServer server;
    std::unique_ptr<Testing::TestWorld> tw;
};
