/*
 * Starts a game server, connects a client world to it and brings that client to the lobby,
 * reporting which stage failed.
 */
#include "support/LobbyOnDevServer.h"

namespace Testing {

// The server is declared first, so it is listening before the client reads its port and it
// outlives the client.
LobbyOnDevServer::LobbyOnDevServer(std::vector<std::string> serverArgs, ClientWorld::Options options)
    : server(std::move(serverArgs)), client(On(server, std::move(options))) {}

ClientWorld::Options LobbyOnDevServer::On(const DevServer& server, ClientWorld::Options options) {
    options.server = &server;
    return options;
}

::testing::AssertionResult LobbyOnDevServer::Start(bool started) {
    if (!server.Running()) return ::testing::AssertionFailure() << "the local game server is not running";
    if (!client.LoadFirstScene()) return ::testing::AssertionFailure() << "the first scene did not load";
    if (started ? !client.UntilLobbyStarted() : !client.UntilScene("Lobby"))
        return ::testing::AssertionFailure() << "the client did not reach the lobby";
    return ::testing::AssertionSuccess();
}

}  // namespace Testing
