// A client process for the reliability test: signs in (stand-in), issues numbered progress
// commands in random batches and lone commands until it has issued --target of them, re-sends
// after every reconnection as the sign-in flow does, and exits 0 once the server has confirmed
// everything. The test kills it at random moments and starts it again over the same data folder,
// or names a crash point and a count (--crash-point P --crash-count K): the client then kills
// itself at the K-th pass of that point.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "core/singletons/CoroutineRunner.h"
#include "net/AuthorizationState.h"
#include "net/WebSocketManager.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressSyncManager.h"
#include "support/DevServer.h"
#include "support/TestWorld.h"

using namespace Quillory;

int main(int argc, char** argv) {
    std::string url, data, player = "local", device = "rel-device";
    int target = 1000;
    int limitSeconds = 240;
    unsigned seed = 1;
    std::string crashPoint;
    int crashCount = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--url") url = argv[i + 1];
        else if (a == "--data") data = argv[i + 1];
        else if (a == "--target") target = std::atoi(argv[i + 1]);
        else if (a == "--seed") seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (a == "--device") device = argv[i + 1];
        else if (a == "--limit") limitSeconds = std::atoi(argv[i + 1]);
        else if (a == "--crash-point") crashPoint = argv[i + 1];
        else if (a == "--crash-count") crashCount = std::atoi(argv[i + 1]);
    }
    Testing::TestWorld tw;
    tw.world().Log().lineWritten.Add([](const Engine::LogEntry& e) {
        if (e.type != Engine::LogType::Log) std::fprintf(stderr, "client: %s\n", e.message.c_str());
    }).Detach();
    if (!crashPoint.empty()) {
        tw.world().crashHook = [crashPoint, left = crashCount](std::string_view point) mutable {
            if (point == crashPoint && --left == 0) ::kill(::getpid(), SIGKILL);
        };
    }
    std::filesystem::create_directories(data);
    if (!Engine::PlayerPrefs::Current().Open(std::filesystem::path(data) / Engine::PlayerPrefs::DefaultFileName)) return 2;
    if (!Storager::TryInitialize(Storing::StorageKeyDerivation::FromInstallTime(1))) return 2;
    // As the sign-in scene: nothing is sent in a run before the first sign-in has loaded the
    // pending list and re-sent it.
    bool synchronized = false;
    auto& hooks = ProgressSyncManager::GetHooks();
    hooks.isFullySynchronized = [&synchronized] { return synchronized; };
    hooks.deviceUniqueId = [device] { return device; };
    hooks.restartSession = [](bool, bool) {
        std::fprintf(stderr, "session restart asked for\n");
        std::exit(3);
    };
    tw.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
    MyPlayerInfo::SetPlayerId(player);
    ProgressSlotRegistry::EnsureInitialized();
    auto& manager = ProgressSyncManager::Instance();
    // Reconnect soon after a drop, so that a run passes many re-authorisations.
    tw.world().Statics<WebSocketManager>().WatchdogPeriod = 0.2f;
    auto& socket = WebSocketManager::EnsureInstance();
    socket.SetUrl(url);
    socket.Connect();

    auto& prefs = PrefsStorage::Instance();
    auto& auth = AuthorizationState::Current();
    std::mt19937 rng(seed);
    bool resent = false;
    Slot* stats = &ProgressSlotRegistry::PlayerStatisticsSlot();

    const bool finished = Testing::StepRealtimeUntil(
        tw,
        [&] {
            // The sign-in stand-in: authorised while the socket is open; sending waits for the
            // server's last index after every (re)connection.
            if (socket.IsOpen() && !auth.IsAuthorized()) {
                ProgressSyncManager::SetSendingAllowed(false);
                resent = false;
                auth.EnterAuthorized();
            } else if (!socket.IsOpen() && auth.IsAuthorized()) {
                auth.Leave();
                ProgressSyncManager::SetSendingAllowed(false);
                resent = false;
            }
            if (auth.IsAuthorized() && !resent && manager.LastCommandIndex()) {
                manager.ResendAfter(*manager.LastCommandIndex());
                resent = true;
                synchronized = true;
            }
            int issued = prefs.GetInt32OrDefault("rel.issued", 0);
            if (synchronized && issued < target && rng() % 2 == 0) {
                const int k = std::min<int>(1 + static_cast<int>(rng() % 4), target - issued);
                // The issued count is stored first, so that it is committed with the commands.
                prefs.SetInt32("rel.issued", issued + k);
                if (k == 1 && rng() % 2 == 0) {
                    manager.SendCommand(Engine::Json{{"n", issued + 1}}, ProgressCommand::UpdatePlayerStatistic, {stats});
                } else {
                    manager.BeginChanges(ProgressOperation::Test);
                    for (int j = 1; j <= k; ++j) {
                        manager.SendCommand(Engine::Json{{"n", issued + j}}, ProgressCommand::UpdatePlayerStatistic,
                                            {stats});
                    }
                    manager.EndChanges();
                }
            }
            return prefs.GetInt32OrDefault("rel.issued", 0) >= target && manager.PendingCommands().empty() && resent;
        },
        std::chrono::seconds(limitSeconds));
    prefs.Save();
    std::printf("%s\n", finished ? "done" : "timeout");
    return finished ? 0 : 1;
}
