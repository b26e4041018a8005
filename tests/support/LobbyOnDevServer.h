#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ClientWorld.h"
#include "support/DevServer.h"

namespace Testing {

// The road tests' start: the local game server and a client world on it, started as the executable
// starts one, taken from the first scene to the lobby.
class LobbyOnDevServer {
  public:
    explicit LobbyOnDevServer(std::vector<std::string> serverArgs = {"--game"}, ClientWorld::Options options = {});

    // The server runs and the client reached the lobby (with `started`, the lobby's own start too).
    ::testing::AssertionResult Start(bool started = false);

    DevServer server;
    ClientWorld client;

  private:
    static ClientWorld::Options On(const DevServer& server, ClientWorld::Options options);
};

}  // namespace Testing
