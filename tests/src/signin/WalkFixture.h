#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

// The executable's composition (the real bootstrap, scenes and assets) against the local game
// server, from the first scene on. Each "run" is a fresh world on the same data folder.
class WalkFixture : public ::testing::Test {
protected:
    WalkFixture() : server({"--game", "--data", (dir / "server").string()}) {}

    void SetUp() override { ASSERT_TRUE(server.Running()); }

    // A new client process: its own world, started as the executable starts one, on the shared
    // data folder.
    void StartRun() {
        tw = nullptr;
        client.reset();
        Testing::ClientWorld::Options options;
        options.server = &server;
        options.dataFolder = dir.path() / "client";
        client = std::make_unique<Testing::ClientWorld>(options);
        tw = &client->test();
    }
    bool LoadFirstScene() { return client->LoadFirstScene(); }
    std::string ActiveScene() { return tw->world().Scenes().GetActiveScene().name; }
    bool Until(const std::function<bool()>& pred, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        return Testing::StepRealtimeUntil(*tw, pred, limit);
    }
    bool UntilLobby() { return Until([&] { return ActiveScene() == "Lobby"; }); }

    Testing::TempDir dir{"quil-walk"};
    Testing::DevServer server;
    std::unique_ptr<Testing::ClientWorld> client;
    Testing::TestWorld* tw = nullptr;
};
