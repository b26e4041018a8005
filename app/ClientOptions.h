#pragma once
#include <cstdint>
#include <optional>
#include <string>

struct ClientOptions {
    std::string dataRoot = "assets";
    std::string scene;
    std::string dataDir;      // the client's own data folder (preferences); resolved when empty
    int64_t frames = 0;       // 0: until the scene chain stops
    int64_t idleFrames = 120; // frames without a scene change that count as stopped
    bool simulate = false;    // manual clock, as fast as possible (offline only)
    std::optional<uint32_t> seed;  // the match world's random seed: the same seed replays a match
    std::string server;       // the game server's HTTP address (sign-in, probe, version list)
    std::string realtime;     // the self-hosted realtime service's address (online matches)
    std::string until;        // stop when this scene is reached (exit 0), or when the walk stops (exit 1)
    double timeoutSeconds = 0;  // give up after this much real time (0: never)
    std::string walk;         // the lobby walk script run once the lobby is shown
    bool training = false;    // once the lobby is shown, tap its training entry and follow the match
    bool battle = false;      // once the lobby is shown, tap its battle button and follow the matchmade match
    std::string mode;         // with --battle: the rotation's mode chosen first ("gemsgrab", "duo"; empty: the lobby's)
    bool offline = false;     // no game server: the offline path
    bool demo = false;        // the demo configuration (sign-in without a server, offline training)
    std::string platformSignIn;  // the stand-in platform account's settings (signin.json)
    bool verbose = false;
    bool help = false;
};

bool ParseClientOptions(int argc, char** argv, ClientOptions& out, std::string& error);
std::string ClientOptionsHelp();
