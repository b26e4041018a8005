/*
 * Builds a complete client inside a test world and drives it through scenes. The constructor
 * settles the data folder, creates the world and hands the options to the bootstrap; the other
 * methods load scenes and step until a condition holds. Waiting for start-up and the lobby follows
 * real time, while the final wait for a match map uses the world's own step.
 */
#include "support/ClientWorld.h"

#include "lobby/LobbyController.h"

#include "core/scene/SceneLoader.h"
#include "core/settings/Defs.h"

#include <gtest/gtest.h>

#include "bootstrap/ClientStart.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/DataFolder.h"
#include "social/friends/FindFriendsFromLocalLAN.h"
#include "support/DevServer.h"
#include "support/TempDir.h"

namespace Testing {

std::filesystem::path ClientWorld::Assets() { return std::filesystem::path(QUIL_SOURCE_DIR) / "assets"; }

ClientWorld::ClientWorld() : ClientWorld(Options{}) {}

// The world must exist before the start-up call, and a given server must already be listening,
// because its port is copied into the address here.
ClientWorld::ClientWorld(Options options) {
    if (options.dataFolder.empty()) {
        ownFolder_ = std::make_unique<TempDir>("quil-client");
        dataFolder_ = ownFolder_->path() / "data";
    } else {
        dataFolder_ = options.dataFolder;
    }
    std::string error;
    // A failure is recorded against the running test, but construction carries on.
    EXPECT_TRUE(Engine::DataFolder::Ensure(dataFolder_, error)) << error;
    test_ = std::make_unique<TestWorld>();
    Bootstrap::ClientStart start;
    start.dataRoot = Assets();
    start.dataFolder = dataFolder_;
    if (options.server) start.server = "http://127.0.0.1:" + std::to_string(options.server->Port());
    start.offline = options.offline;
    start.realtime = options.realtime;
    start.demo = options.demo;
    start.autopilot = options.autopilot;
    start.platformSignIn = options.platformSignIn;
    start.seed = options.seed;
    Bootstrap::StartClient(world(), start);
    // The lobby's local-network discovery listens on a free port and announces on loopback only.
    Engine::World::Scope scope(world());
    Quillory::Friends::FindFriendsFromLocalLAN::UsePorts(0, kLanTestPort);
    Quillory::Friends::FindFriendsFromLocalLAN::S().broadcastAddress = "127.0.0.1";
}

// Only a folder made by this fixture is released; one passed in the options stays for the next
// run.
ClientWorld::~ClientWorld() {
    test_.reset();  // the world goes before its data folder
    ownFolder_.reset();
}

bool ClientWorld::LoadFirstScene(const std::string& scene) {
    Engine::World::Scope scope(world());
    return Bootstrap::LoadFirstScene(world(), scene);
}

std::string ClientWorld::ActiveScene() { return world().Scenes().GetActiveScene().name; }

bool ClientWorld::Until(const std::function<bool()>& pred, std::chrono::milliseconds limit) {
    return StepRealtimeUntil(*test_, pred, limit);
}

bool ClientWorld::UntilScene(const std::string& scene, std::chrono::milliseconds limit) {
    return Until([&] { return ActiveScene() == scene; }, limit);
}

// Each wait gets the full limit, so the default can take about 40 seconds in total.
bool ClientWorld::UntilLobbyStarted(std::chrono::milliseconds limit) {
    return UntilScene("Lobby", limit) && Until([] {
        auto* lobby = Quillory::Lobby::LobbyController::Instance();
        return lobby && lobby->IsStarted();
    }, limit);
}

bool ClientWorld::LoadGameMode(const Core::GameModeSelectionView& selection, const std::string& map) {
    if (!LoadFirstScene()) return false;
    // A load asked for while another runs is dropped: wait for the start-up's scenes to settle.
    const bool settled = Until([this] {
        // The loader may not exist in the first frames; a null one simply means waiting on.
        auto* loader = Core::SceneLoader::Instance();
        // The demo configuration signs in to the lobby; offline otherwise waits at the sign-in's window.
        const char* rest = Core::Defs::IsDemoBuild() ? "Lobby" : "AuthorizationScene";
        return loader && loader->IsIdle() && !loader->IsFading() && ActiveScene() == rest;
    });
    if (!settled) return false;
    Engine::World::Scope scope(world());
    Core::SceneLoader::Instance()->LoadGameMode(selection, true);
    // The real-time wait has restored the clock's step, so these up to 600 frames advance by that
    // fixed step however long they really take.
    return test_->StepUntil([&] { return ActiveScene() == map; }, 600);
}

}  // namespace Testing
