#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/scene/GameModeSelectionView.h"
#include "support/TestWorld.h"

namespace Testing {

class DevServer;
class TempDir;

// The composition-root fixture: a world started exactly as the executable starts one
// (Bootstrap::StartClient with the shipped assets and a data folder of its own), on the test
// world's manual clock with its log captured. A test that claims a road of the program starts
// here and wires nothing by hand; unit tests of one class may keep their fakes.
class ClientWorld {
public:
    // Where the lobby's local-network discovery announces in tests (loopback, the discard port).
    static constexpr uint16_t kLanTestPort = 9;

    struct Options {
        // The game server; none: the built-in address (nothing answers in tests), unless offline.
        const DevServer* server = nullptr;
        bool offline = false;
        // The self-hosted realtime service ("host:port"); empty: none, so online matches cannot connect.
        std::string realtime;
        // The demo configuration, as `quillory --demo` runs it.
        bool demo = false;
        // The run follows the match headless: the autopilot steers the local player (`--training`).
        bool autopilot = false;
        // The client's data folder; empty: a fresh one of this fixture's own. Pass the same folder
        // to a second ClientWorld for the next run of the same install.
        std::filesystem::path dataFolder;
        // The stand-in platform account's settings file (signin.json); empty: none.
        std::filesystem::path platformSignIn;
        // The run's random seed: a test replays the same run, whatever the wall clock did.
        uint32_t seed = 1;
    };

    explicit ClientWorld(Options options);
    ClientWorld();
    ~ClientWorld();
    ClientWorld(const ClientWorld&) = delete;
    ClientWorld& operator=(const ClientWorld&) = delete;

    TestWorld& test() { return *test_; }
    Engine::World& world() { return test_->world(); }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    static std::filesystem::path Assets();

    // The first scene of the build's list (or `scene`), as the executable loads it.
    bool LoadFirstScene(const std::string& scene = {});
    std::string ActiveScene();
    // Steps with the clock in step with real time (the sign-in waits real seconds) until pred holds.
    bool Until(const std::function<bool()>& pred, std::chrono::milliseconds limit = std::chrono::seconds(20));
    bool UntilScene(const std::string& scene, std::chrono::milliseconds limit = std::chrono::seconds(20));
    // The lobby scene is active and its controller has started (each wait within limit).
    bool UntilLobbyStarted(std::chrono::milliseconds limit = std::chrono::seconds(20));
    // The match map of a selection, loaded as the program loads one: by the scene loader of its
    // first scene, once the start-up has come to rest (offline: the sign-in's own window), then on
    // the match's clock until `map` is the active scene.
    bool LoadGameMode(const Core::GameModeSelectionView& selection, const std::string& map);

private:
    std::unique_ptr<TempDir> ownFolder_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<TestWorld> test_;
};

}  // namespace Testing
