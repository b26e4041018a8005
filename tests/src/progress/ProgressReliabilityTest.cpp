#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "support/DevServer.h"
#include "support/TempDir.h"

extern char** environ;

using Engine::Json;
namespace fs = std::filesystem;

namespace {

#ifdef QUIL_SANITIZED
constexpr int kSlowdown = 4;  // the sanitizer build runs several times slower
#else
constexpr int kSlowdown = 1;
#endif

struct ClientRun {
    std::string url;
    fs::path data;
    int target = 0;
    unsigned seed = 1;
    std::string crashPoint;
    int crashCount = 0;
};

// The client's standard error is appended to <data>.log, so that its warnings outlive a kill.
pid_t StartClient(const ClientRun& run) {
    std::vector<std::string> args{QUIL_RELIABILITY_CLIENT, "--url", run.url, "--data", run.data.string(),
                                  "--target", std::to_string(run.target), "--seed", std::to_string(run.seed),
                                  "--limit", std::to_string(240 * kSlowdown)};
    if (!run.crashPoint.empty()) {
        args.insert(args.end(), {"--crash-point", run.crashPoint, "--crash-count", std::to_string(run.crashCount)});
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string log = run.data.string() + ".log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// The exit status, or nullopt when the client outlived the limit (it is killed then).
std::optional<int> WaitClient(pid_t pid, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return std::nullopt;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The numbers of every command the server accepted, in its order.
std::vector<int> AcceptedNumbers(Testing::DevServer& server) {
    std::vector<int> issued;
    if (!server.Command(Json{{"cmd", "report"}, {"on", true}})) return issued;
    if (!server.Command(Json{{"cmd", "progress_log"}, {"player", "local"}})) return issued;
    const auto reports = server.Reports("progress_log");
    if (reports.empty()) return issued;
    for (const auto& entry : reports.back()["log"]) {
        if (entry["id"] == 63) {
            for (const auto& c : entry["p"]["c"]) issued.push_back(c["p"]["n"].get<int>());
        } else {
            issued.push_back(entry["p"]["n"].get<int>());
        }
    }
    return issued;
}

struct Tally {
    int lost = 0;
    int duplicated = 0;
};

// The server's log must be exactly 1..target; the figures are printed for the measurement runs.
Tally ExpectExactLog(const std::vector<int>& log, int target) {
    Tally t;
    std::set<int> seen;
    for (int n : log) {
        if (!seen.insert(n).second) ++t.duplicated;
    }
    for (int n = 1; n <= target; ++n) {
        if (!seen.count(n)) ++t.lost;
    }
    std::printf("reliability: %d commands, %d lost, %d duplicated\n", target, t.lost, t.duplicated);
    EXPECT_EQ(t.lost, 0);
    EXPECT_EQ(t.duplicated, 0);
    EXPECT_EQ(log.size(), static_cast<size_t>(target));
    for (size_t k = 0; k < log.size(); ++k) {
        if (log[k] != static_cast<int>(k) + 1) {
            ADD_FAILURE() << "the server's log holds " << log[k] << " at position " << k;
            break;
        }
    }
    return t;
}

// Lines of the client's own log that mean a command was given up or rejected.
void ExpectNoDroppedCommands(const fs::path& clientLog) {
    const std::string text = ReadText(clientLog);
    EXPECT_EQ(text.find("pending commands are dropped"), std::string::npos) << text;
    EXPECT_EQ(text.find("session restart asked for"), std::string::npos) << text;
}

unsigned SeedFromEnvironment() {
    if (const char* s = std::getenv("QUIL_RELIABILITY_SEED")) return static_cast<unsigned>(std::strtoul(s, nullptr, 10));
    return std::random_device{}();
}

}  // namespace

// Thousands of commands in random batches while the client process is killed and restarted and the
// connection is dropped: the server's accepted log must equal the issued commands exactly.
// QUIL_RELIABILITY_SEED=<seed> replays the seed a failure printed (the moments still follow the clock).
TEST(ProgressReliabilityTest, NoCommandIsLostOrAppliedTwiceAcrossKillsAndDrops) {
    constexpr int kTarget = 3000;
    const unsigned seed = SeedFromEnvironment();
    SCOPED_TRACE("QUIL_RELIABILITY_SEED=" + std::to_string(seed));
    Testing::TempDir root("quil-reliability");
    fs::create_directories(root / "server");
    Testing::DevServer server({"--data", (root / "server").string(), "--quiet", "--handshake-player"});
    ASSERT_TRUE(server.Running());
    ASSERT_TRUE(server.Command(Json{{"cmd", "progress_device"}, {"player", "local"}, {"device", "rel-device"}}));

    std::mt19937 rng(seed);
    int kills = 0, drops = 0;
    ClientRun run{server.Url(), root / "client", kTarget, seed, "", 0};
    pid_t pid = StartClient(run);
    ASSERT_GT(pid, 0);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240 * kSlowdown);
    bool finished = false;
    // The first two moments are a drop and a kill, so every run sees both; then chance decides.
    for (int moment = 0; std::chrono::steady_clock::now() < deadline; ++moment) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100 + rng() % 700));
        if (waitpid(pid, &status, WNOHANG) == pid) {
            finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            ASSERT_TRUE(finished) << "client ended with status " << status << "\n" << ReadText(root / "client.log");
            break;
        }
        const bool killNow = moment == 0 ? false : moment == 1 ? true : rng() % 2 == 0;
        if (killNow) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ++kills;
            run.seed = seed + static_cast<unsigned>(kills);
            pid = StartClient(run);
            ASSERT_GT(pid, 0);
        } else {
            ASSERT_TRUE(server.Command(Json{{"cmd", "drop"}}));
            ++drops;
        }
    }
    if (!finished) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(finished) << "the client did not finish in time";
    ExpectExactLog(AcceptedNumbers(server), kTarget);
    ExpectNoDroppedCommands(root / "client.log");
    std::printf("survived %d kills and %d connection drops over %d commands\n", kills, drops, kTarget);
    EXPECT_GT(kills, 0);
    EXPECT_GT(drops, 0);
}

// The client kills itself at the k-th pass of each crash point; a new process then signs in over
// the same store and its first update is taken by the server (or not), which closes the transport
// before replying. Whatever the point, the server ends with every command exactly once.
TEST(ProgressReliabilityTest, EveryCrashPointThenADropBeforeTheFirstConfirmationLosesNothing) {
    constexpr int kTarget = 24;
    const char* const points[] = {"progress-stored", "progress-sent", "progress-confirmed", "progress-trimmed",
                                  "prefs-committed"};
    const int counts[] = {1, 3};
    const auto limit = std::chrono::seconds(60 * kSlowdown);
    const unsigned seed = SeedFromEnvironment();
    SCOPED_TRACE("QUIL_RELIABILITY_SEED=" + std::to_string(seed));
    for (const char* point : points) {
        for (int count : counts) {
            for (bool accept : {true, false}) {
                SCOPED_TRACE(std::string(point) + " pass " + std::to_string(count) +
                             (accept ? ", then a drop after the server took the update"
                                     : ", then a drop before the server took the update"));
                Testing::TempDir root("quil-crash");
                fs::create_directories(root / "server");
                Testing::DevServer server({"--data", (root / "server").string(), "--quiet", "--handshake-player"});
                ASSERT_TRUE(server.Running());
                ASSERT_TRUE(server.Command(
                    Json{{"cmd", "progress_device"}, {"player", "local"}, {"device", "rel-device"}}));
                // A trim follows a re-authorisation that finds the server ahead of the store.
                if (std::string(point) == "progress-trimmed") {
                    ASSERT_TRUE(server.Command(Json{{"cmd", "progress_drop_next"}, {"times", count}}));
                }
                ClientRun run{server.Url(), root / "client", kTarget, seed, point, count};
                const auto crashed = WaitClient(StartClient(run), limit);
                ASSERT_TRUE(crashed.has_value()) << "the client did not finish in time";
                ASSERT_TRUE(WIFSIGNALED(*crashed) && WTERMSIG(*crashed) == SIGKILL)
                    << "the crash point was not reached; status " << *crashed << "\n"
                    << ReadText(root / "client.log");

                ASSERT_TRUE(server.Command(Json{{"cmd", "progress_drop_next"}, {"accept", accept}}));
                run.crashPoint.clear();
                run.seed = seed + 1;
                const auto finished = WaitClient(StartClient(run), limit);
                ASSERT_TRUE(finished.has_value()) << "the restarted client did not finish in time";
                ASSERT_TRUE(WIFEXITED(*finished) && WEXITSTATUS(*finished) == 0)
                    << "status " << *finished << "\n" << ReadText(root / "client.log");
                ExpectExactLog(AcceptedNumbers(server), kTarget);
                ExpectNoDroppedCommands(root / "client.log");
            }
        }
    }
}
