/*
 * Runs the realtime service as a Node child process, collects its output and talks to it over
 * HTTP. Two reader threads, one for standard output and one for standard error, append to a single
 * list of lines guarded by a mutex. The constructor waits in that list for the listening report,
 * from which it takes the port. Closing the child's input is the normal way to end it.
 */
#include "support/RealtimeService.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace Testing {

using Engine::Json;

// On failure the port stays 0 and nothing is thrown.
RealtimeService::RealtimeService(std::vector<std::string> extraArgs) {
    signal(SIGPIPE, SIG_IGN);
    const auto script = std::filesystem::path(QUIL_SOURCE_DIR) / "tools" / "realtime-server" / "server.js";
    int inPipe[2], outPipe[2], errPipe[2];
    if (pipe2(inPipe, O_CLOEXEC) != 0) return;
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    std::vector<std::string> args{"node", script.string(), "--port", "0", "--dev"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, "node", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(inPipe[0]);
    close(outPipe[1]);
    close(errPipe[1]);
    in_ = inPipe[1];
    // No reader will run to close the parent's read ends, so they are closed here; the input end
    // is left to the destructor.
    if (rc != 0) {
        std::fprintf(stderr, "RealtimeService: cannot start node (%d)\n", rc);
        close(outPipe[0]);
        close(errPipe[0]);
        return;
    }
    pid_ = pid;
    // Set before the threads start, because each one lowers it when its stream ends.
    open_ = 2;
    readers_.emplace_back([this, fd = outPipe[0]] { ReadLoop(fd); });
    readers_.emplace_back([this, fd = errPipe[0]] { ReadLoop(fd); });
    std::unique_lock<std::mutex> lock(mutex_);
    // Generous: node may start slowly on a loaded machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    size_t seen = 0;
    while (!port_) {
        for (; seen < lines_.size() && !port_; ++seen) {
            // Log text shares the list with reports. A line that does not parse is discarded, is
            // not an object, and is passed over.
            Json j = Json::parse(lines_[seen], nullptr, false);
            if (j.is_object() && j.value("type", "") == "listening") {
                port_ = static_cast<uint16_t>(j.value("port", 0));
                processId_ = j.value("processId", "");
            }
        }
        // With both streams ended no report can come, so there is no point in waiting out the 60
        // seconds.
        if (port_ || open_ == 0) break;
        if (changed_.wait_until(lock, deadline) == std::cv_status::timeout) break;
    }
    if (!port_) std::fprintf(stderr, "RealtimeService: no listening report (is tools/node_modules installed?)\n");
}

// Gives the child about three seconds (300 × 10 ms) to leave before killing it. The readers end
// with their streams, so they are joined last.
RealtimeService::~RealtimeService() {
    if (in_ >= 0) close(in_);  // the service ends when its input closes
    if (pid_ > 0) {
        int status = 0;
        bool exited = false;
        for (int i = 0; i < 300 && !exited; ++i) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) exited = true;
            else usleep(10000);
        }
        if (!exited) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
    for (auto& t : readers_) t.join();
}

// Ends the service abruptly, with no chance to shut down. Clearing the process number stops the
// destructor from signalling one already reaped; the port is kept, and a second call does nothing.
void RealtimeService::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

// Each thread owns its descriptor and its buffer, so halves of lines from the two streams never
// mix. The lock covers only the shared list.
void RealtimeService::ReadLoop(int fd) {
    std::string buffer;
    char chunk[4096];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        buffer.append(chunk, static_cast<size_t>(n));
        size_t nl;
        while ((nl = buffer.find('\n')) != std::string::npos) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(buffer.substr(0, nl));
            buffer.erase(0, nl + 1);
            changed_.notify_all();
        }
    }
    close(fd);
    std::lock_guard<std::mutex> lock(mutex_);
    // Text without a final newline is kept too, as a dying process may leave its last message
    // unfinished.
    if (!buffer.empty()) lines_.push_back(buffer);
    --open_;
    changed_.notify_all();
}

std::vector<std::string> RealtimeService::Lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

// Searches a copy, so the readers are not held up.
bool RealtimeService::HasLineContaining(const std::string& part) const {
    for (const auto& l : Lines()) {
        if (l.find(part) != std::string::npos) return true;
    }
    return false;
}

// Lines already collected count as well: if the text appeared before the call, this returns at
// once.
bool RealtimeService::WaitLine(const std::string& part, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    size_t seen = 0;
    for (;;) {
        for (; seen < lines_.size(); ++seen) {
            if (lines_[seen].find(part) != std::string::npos) return true;
        }
        if (open_ == 0) return false;
        if (changed_.wait_until(lock, deadline) == std::cv_status::timeout) return false;
    }
}

// Returns the HTTP status and body; a status of 0 means no usable answer. HTTP/1.0 with a closing
// connection lets the end of the stream mark the end of the body.
std::pair<int, std::string> RealtimeService::Post(const std::string& path, const std::string& body) const {
    if (!port_) return {0, {}};
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return {0, {}};
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port_);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Five seconds bound each receive, not the whole exchange.
    timeval tv{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        return {0, {}};
    }
    const std::string request = "POST " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
                                "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    size_t sent = 0;
    // send may accept only part of the request, so the rest is offered again.
    while (sent < request.size()) {
        const ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    std::string answer;
    char chunk[4096];
    for (;;) {
        const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        answer.append(chunk, static_cast<size_t>(n));
    }
    close(fd);
    int status = 0;
    // In "HTTP/1.1 200 OK" the first space is at index 8, so the number is read from index 9 and
    // stops at the next space.
    if (answer.rfind("HTTP/", 0) == 0) status = std::atoi(answer.c_str() + answer.find(' ') + 1);
    const auto split = answer.find("\r\n\r\n");
    return {status, split == std::string::npos ? std::string() : answer.substr(split + 4)};
}

// A failed request, a status other than 200 and an unreadable body all come back as a null value.
Json RealtimeService::Dev(const std::string& what, const Json& body) const {
    auto [status, text] = Post("/realtime/dev/" + what, body.dump());
    if (status != 200) return Json();
    Json j = Json::parse(text, nullptr, false);
    return j.is_discarded() ? Json() : j;
}

}  // namespace Testing
