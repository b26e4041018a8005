/*
 * Runs a Node game server as a child process and lets tests script and observe it. Commands go out
 * as JSON lines on the child's standard input; a reader thread turns its standard output into a
 * growing list of reports. Waiting methods scan that list under one mutex and sleep on a condition
 * variable until more arrives or the output ends. The stepping helpers at the end advance a test
 * world by measured real time, so the client and the server share one pace.
 */
#include "support/DevServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/TestWorld.h"
#include "support/WaitBudget.h"

extern char** environ;

namespace Testing {

using Engine::Json;

// Failures do not throw: the port stays 0, so callers must check Running() before relying on the
// server.
DevServer::DevServer(std::vector<std::string> extraArgs) {
    // CTest runs server tests under a shared lock and marks every other test; a server started by a
    // test outside the lock would run in parallel with the rest and see its real-time waits stretched.
    if (const char* cls = std::getenv("QUIL_TEST_CLASS"); cls && std::string(cls) != "server") {
        std::fprintf(stderr, "DevServer: this test starts the local game server; list its suite in SERVER_SUITES\n");
        return;
    }
    // Writing to a child that has died would otherwise kill the whole test process; now write
    // returns an error instead. The setting applies to the entire process.
    signal(SIGPIPE, SIG_IGN);
    const std::filesystem::path script = std::filesystem::path(QUIL_SOURCE_DIR) / "tools" / "dev-server" / "server.js";
    int inPipe[2], outPipe[2];
    // Close-on-exec keeps these descriptors out of the child; the copies made by adddup2 lose the
    // flag and become its standard input and output.
    if (pipe2(inPipe, O_CLOEXEC) != 0) return;
    if (pipe2(outPipe, O_CLOEXEC) != 0) {
        close(inPipe[0]);
        close(inPipe[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    // Port 0 lets the system choose a free one, which the child then names in its listening
    // report.
    std::vector<std::string> args{"node", script.string(), "--port", "0"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    // These pointers refer into args, so that vector must not change before the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, "node", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends. If it kept the write end of the output, the reader would
    // never see end of file.
    close(inPipe[0]);
    close(outPipe[1]);
    in_ = inPipe[1];
    out_ = outPipe[0];
    if (rc != 0) {
        std::fprintf(stderr, "DevServer: cannot start node (%d)\n", rc);
        return;
    }
    pid_ = pid;
    reader_ = std::thread([this] { ReadLoop(); });
    auto listening = WaitReport([](const Json& r) { return r.value("type", "") == "listening"; },
                                std::chrono::seconds(20));
    if (listening) port_ = static_cast<uint16_t>((*listening)["port"].get<int>());
    if (!port_) std::fprintf(stderr, "DevServer: no listening report (is tools/node_modules installed?)\n");
}

// Asks the child to close, polls for about two seconds (200 × 10 ms), then kills it. The reader is
// joined only afterwards, since the child's exit is what ends its blocking read, and the
// descriptor is closed last because the reader uses it until then.
DevServer::~DevServer() {
    if (in_ >= 0) {
        const std::string line = R"({"cmd":"close"})" "\n";
        (void)!write(in_, line.data(), line.size());
        close(in_);
    }
    if (pid_ > 0) {
        int status = 0;
        bool exited = false;
        for (int i = 0; i < 200 && !exited; ++i) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) exited = true;
            else usleep(10000);
        }
        if (!exited) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
    if (reader_.joinable()) reader_.join();
    if (out_ >= 0) close(out_);
}

// One read may hold half a line or several, so text stays in the buffer until its newline arrives.
// Lines that are not JSON are skipped.
void DevServer::ReadLoop() {
    std::string buffer;
    char chunk[4096];
    for (;;) {
        const ssize_t n = read(out_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        buffer.append(chunk, static_cast<size_t>(n));
        size_t nl;
        while ((nl = buffer.find('\n')) != std::string::npos) {
            Json j = Json::parse(buffer.substr(0, nl), nullptr, false);
            buffer.erase(0, nl + 1);
            if (j.is_discarded()) continue;
            std::lock_guard<std::mutex> lock(mutex_);
            reports_.push_back(std::move(j));
            changed_.notify_all();
        }
    }
    std::lock_guard<std::mutex> lock(mutex_);
    eof_ = true;
    changed_.notify_all();
}

// Offers each report to pred once, in order, and returns a copy of the first match. pred runs with
// the mutex held, so it must not call back into this object.
std::optional<Json> DevServer::WaitReport(const std::function<bool(const Json&)>& pred,
                                          std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    size_t seen = 0;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        for (; seen < reports_.size(); ++seen) {
            if (pred(reports_[seen])) return reports_[seen];
        }
        // Checked after the scan, so reports written just before the child ended still count.
        if (eof_) return std::nullopt;
        if (changed_.wait_until(lock, deadline) == std::cv_status::timeout) return std::nullopt;
    }
}

// The predicate counts as it goes, which works because WaitReport never shows it the same report
// twice. For a count of 2 it turns true at the second matching event.
bool DevServer::WaitEvents(const std::string& event, size_t count, std::chrono::milliseconds timeout) {
    size_t seen = 0;
    return WaitReport(
               [&](const Json& r) {
                   if (r.value("type", "") == "event" && r.value("event", "") == event) ++seen;
                   return seen >= count;
               },
               timeout)
        .has_value();
}

bool DevServer::Command(Json command, std::chrono::milliseconds timeout) { return Send(std::move(command), timeout); }

// Tags the command with a fresh number and waits for the ok report carrying it, so an earlier
// command's answer cannot be mistaken for this one. Numbers start at 1, so the default of -1 never
// matches.
bool DevServer::Send(Json command, std::chrono::milliseconds timeout) const {
    if (in_ < 0 || !port_) return false;
    const int64_t seq = ++seq_;
    command["seq"] = seq;
    const std::string line = command.dump() + "\n";
    if (write(in_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return false;
    return WaitReport([seq](const Json& r) { return r.value("type", "") == "ok" && r.value("seq", -1) == seq; },
                      timeout)
        .has_value();
}

bool DevServer::Reply(const std::string& event, Json data, Json extra) {
    Json c{{"cmd", "reply"}, {"event", event}, {"data", std::move(data)}};
    // Keys in extra replace those of the same name; the default is null and adds nothing.
    if (extra.is_object()) c.update(extra);
    return Command(std::move(c));
}

std::vector<Json> DevServer::Reports(const std::string& type) const {
    bool ended = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ended = eof_;
    }
    if (!ended) Send(Json{{"cmd", "sync"}}, std::chrono::seconds(5));
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Json> out;
    for (const auto& r : reports_) {
        if (r.value("type", "") == type) out.push_back(r);
    }
    return out;
}

std::vector<Json> DevServer::Events(const std::string& event) const {
    std::vector<Json> out;
    for (auto& r : Reports("event")) {
        if (r.value("event", "") == event) out.push_back(r);
    }
    return out;
}

bool StepRealtimeUntil(TestWorld& world, const std::function<bool()>& pred, std::chrono::milliseconds limit) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    WaitBudget budget(limit);
    const double savedStep = world.clock().Step();
    bool ok = false;
    for (;;) {
        // Tested before the budget, so a condition met by the last frame still succeeds.
        if (pred()) {
            ok = true;
            break;
        }
        if (budget.Spent()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto now = clock::now();
        // The step is the time since the previous frame, including the sleep and the work of that
        // frame.
        world.clock().SetStep(std::chrono::duration<double>(now - last).count());
        last = now;
        world.Step();
        budget.Frame();
    }
    world.clock().SetStep(savedStep);
    return ok;
}

void StepRealtimeFor(TestWorld& world, std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    // The doubled limit leaves the deadline to end the loop: 500 ms of stepping gets a budget of
    // 1000 ms.
    StepRealtimeUntil(world, [end] { return std::chrono::steady_clock::now() >= end; }, duration * 2);
}

}  // namespace Testing
