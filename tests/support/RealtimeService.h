#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Json.h"

namespace Testing {

// The self-hosted realtime service (tools/realtime-server) as a child process on a free loopback
// port, with its test control on (--dev). Its log lines are kept for the tests to read.
class RealtimeService {
public:
    explicit RealtimeService(std::vector<std::string> extraArgs = {});
    ~RealtimeService();
    RealtimeService(const RealtimeService&) = delete;
    RealtimeService& operator=(const RealtimeService&) = delete;

    bool Running() const { return port_ != 0; }
    uint16_t Port() const { return port_; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
    const std::string& ProcessId() const { return processId_; }
    // The operating system's id of the service's process (its CPU and memory in benchmarks).
    int Pid() const { return pid_; }

    // Ends the process at once, as a crash would.
    void Kill();

    // A blocking POST of the test control (/realtime/dev/<what>); a null Json when it failed.
    Engine::Json Dev(const std::string& what, const Engine::Json& body = Engine::Json::object()) const;
    // A blocking POST to any path: the answer's status and body.
    std::pair<int, std::string> Post(const std::string& path, const std::string& body) const;

    // Every line the service printed so far (its stdout and stderr), in order.
    std::vector<std::string> Lines() const;
    bool HasLineContaining(const std::string& part) const;
    // Waits in real time for a line containing `part` (lines printed before included).
    bool WaitLine(const std::string& part, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

private:
    void ReadLoop(int fd);

    int pid_ = -1;
    int in_ = -1;
    uint16_t port_ = 0;
    std::string processId_;
    std::vector<std::thread> readers_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::string> lines_;
    int open_ = 0;
};

}  // namespace Testing
