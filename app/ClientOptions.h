#pragma once
#include <cstdint>
#include <string>

struct ClientOptions {
    std::string dataRoot = "assets";
    std::string scene;
    std::string dataDir;      // the client's own data folder (preferences); resolved when empty
    int64_t frames = 0;       // 0: until the scene chain stops
    int64_t idleFrames = 120; // frames without a scene change that count as stopped
    bool simulate = false;    // manual clock, as fast as possible (offline only)
    bool verbose = false;
    bool help = false;
};

bool ParseClientOptions(int argc, char** argv, ClientOptions& out, std::string& error);
std::string ClientOptionsHelp();
