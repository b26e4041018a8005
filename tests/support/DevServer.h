#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Json.h"

namespace Testing {

class TestWorld;

// The local game server (tools/dev-server) as a child process on a free loopback port, scripted over
// its standard input and observed through its reports. A test whose client never signs in passes
// "--handshake-player": only then is such a connection the player its handshake names (or "local").
class DevServer {
public:
    explicit DevServer(std::vector<std::string> extraArgs = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    bool Running() const { return port_ != 0; }
    uint16_t Port() const { return port_; }
    std::string Url() const { return "ws://127.0.0.1:" + std::to_string(port_); }

    // Sends a command and waits until the server has applied it.
    bool Command(Engine::Json command, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Answer `event` with the request's req_id and `data`.
    bool Reply(const std::string& event, Engine::Json data = Engine::Json::object(), Engine::Json extra = {});

    // Every report so far of the given type ("event", "connected", "disconnected"), including every
    // report the server wrote before this call: a round trip of commands first drains its output, whose
    // reader thread may lag behind the client's own socket.
    std::vector<Engine::Json> Reports(const std::string& type) const;
    std::vector<Engine::Json> Events(const std::string& event) const;
    size_t CountEvents(const std::string& event) const { return Events(event).size(); }

    // Waits in real time for a report that satisfies pred (reports the server made before included).
    std::optional<Engine::Json> WaitReport(const std::function<bool(const Engine::Json&)>& pred,
                                           std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    // Waits until `count` events of that name have been reported.
    bool WaitEvents(const std::string& event, size_t count,
                    std::chrono::milliseconds timeout = std::chrono::seconds(5));

private:
    void ReadLoop();
    bool Send(Engine::Json command, std::chrono::milliseconds timeout) const;

    int pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    uint16_t port_ = 0;
    mutable int64_t seq_ = 0;
    std::thread reader_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Engine::Json> reports_;
    bool eof_ = false;
};

// Steps the world with its manual clock kept in step with real time, until pred holds or the limit
// is spent (its real time and its frames at sixty a second: a loaded machine gets the frames a scene
// load needs). Game time never runs ahead of a peer that answers in real time.
bool StepRealtimeUntil(TestWorld& world, const std::function<bool()>& pred,
                       std::chrono::milliseconds limit = std::chrono::seconds(10));
// Steps in real time for the given duration.
void StepRealtimeFor(TestWorld& world, std::chrono::milliseconds duration);

}  // namespace Testing
