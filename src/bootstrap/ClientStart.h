#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {
class World;
}

namespace Bootstrap {

// How a client process starts its world: the executable and the composition-root test fixture both
// go through StartClient, so a test starts a world exactly as a run does.
struct ClientStart {
    std::filesystem::path dataRoot = "assets";
    // The client's own data folder (preferences); none keeps them in memory.
    std::optional<std::filesystem::path> dataFolder;
    // The game server's HTTP address; empty keeps the built-in one.
    std::string server;
    // The self-hosted realtime service ("host:port" or its http:// or ws:// address); empty: none, so
    // online matches cannot connect.
    std::string realtime;
    // No game server: the sign-in meets a network that is not there.
    bool offline = false;
    // The demo configuration (Core::Defs::IsDemoBuild): the sign-in needs no server and the training
    // match loads offline.
    bool demo = false;
    // The stand-in platform account's settings (signin.json); empty: those of the data root, if any.
    std::filesystem::path platformSignIn;
    // A headless run that follows the match: the local player is steered by the autopilot.
    bool autopilot = false;
};

// SetUpWorld, then the game server (or the offline address) and the platform account. Leaves the
// first scene to the caller (LoadFirstScene).
void StartClient(Engine::World& world, const ClientStart& start);
// A headless run's local player is steered by the autopilot instead of the on-screen stick.
void UseAutopilot();
// The first scene of the build's scene list, or `scene` when given; false when it cannot load.
bool LoadFirstScene(Engine::World& world, const std::string& scene = {});

}  // namespace Bootstrap
