/*
 * Walks a realtime client from connection to a shared room and places one cube there. Awake
 * subscribes first and connects last; from then on the callbacks drive the flow. Connecting leads
 * to a random join, a failed random join creates a room, a created room leads to another random
 * join, and joining creates the cube. The other failures are logged without a retry.
 */
#include "devtools/RealtimeDemoController.h"

#include "core/tools/RandomSource.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/realtime/RealtimeClient.h"

namespace Quillory {

namespace {
// Uniform in [-4.5, 4.5] in steps of a thousandth.
float Coordinate() { return static_cast<float>(Core::RandomSource::Shared().Range(-4500, 4501)) / 1000.0f; }
}  // namespace

void RealtimeDemoController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<RealtimeDemoController>("RealtimeDemoController");
}

void RealtimeDemoController::Awake() {
    auto& client = Realtime::RealtimeClient::Of(*world());
    auto& cb = client.callbacks;
    // The handlers are added before ConnectUsingSettings runs, so none of its events can come too
    // early for them.
    connections_.push_back(cb.connectedToMaster.Add([&client] {
        Engine::Debug::LogError("Connected to master!");
        client.JoinRandomRoom();
    }));
    connections_.push_back(cb.randomJoinFailed.Add([&client](int16_t, const std::string&) {
        Engine::Debug::LogError("Creating room...");
        client.CreateRoom("");
    }));
    connections_.push_back(cb.roomCreated.Add([&client] {
        Engine::Debug::Log("Room created!");
        client.JoinRandomRoom();
    }));
    connections_.push_back(cb.roomCreationFailed.Add([](int16_t, const std::string&) { Engine::Debug::Log("Room creating fail!"); }));
    connections_.push_back(cb.roomJoinFailed.Add([](int16_t, const std::string&) { Engine::Debug::LogError("Join room failed!"); }));
    connections_.push_back(cb.connectionFailed.Add([](Realtime::DisconnectCause cause) {
        Engine::Debug::LogError("Connection fail! " + std::to_string(static_cast<int>(cause)));
    }));
    connections_.push_back(cb.joinedRoom.Add([&client] {
        Engine::Debug::LogError("Joined room!");
        // The cube gets a random x and z at height 0; glm::quat takes w first, so this is no
        // rotation.
        client.Instantiate(kCubeTemplate, {Coordinate(), 0.0f, Coordinate()}, glm::quat(1, 0, 0, 0));
    }));
    if (!client.ConnectUsingSettings({}, kGameVersion)) Engine::Debug::LogError("Connection fail! the client cannot connect now");
}

}  // namespace Quillory
