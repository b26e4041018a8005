// The headless client: creates a world, loads the first scene and steps frames.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "ClientOptions.h"
#include "LobbyWalk.h"
#include "TrainingRoad.h"
#include "WalkReport.h"
#include "bootstrap/AnalyticsReport.h"
#include "bootstrap/Bootstrap.h"
#include "bootstrap/ClientStart.h"
#include "bootstrap/OutsideServicesReport.h"
#include "bootstrap/PlatformBindingReport.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/prefs/DataFolder.h"

namespace {

// Once the lobby is reached: the platform account's binding, given up to ten seconds to answer.
void ReportPlatformBinding(Engine::World& world, bool simulate) {
    using Report = Bootstrap::PlatformBindingReport;
    // The limit is wall time even in a simulated run, where the world's own time moves as fast as
    // frames can be stepped.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto outcome = Report::Read();
    while (outcome == Report::Outcome::Pending && std::chrono::steady_clock::now() < until) {
        world.Step();
        if (!simulate) std::this_thread::sleep_for(std::chrono::microseconds(1000000 / 60));
        outcome = Report::Read();
    }
    // An outcome still Pending at the deadline is described like the others; it does not change
    // the run's exit code.
    std::cout << "[quillory] platform account: " << Report::Describe(outcome) << "\n";
}

}  // namespace

// Sets up the options, the optional walk or match road, the clock, the world and the client, then
// loads the first scene and steps frames until a goal, a failure or a limit. It returns 2 for
// options or a walk that cannot be used, 1 for a run that could not start or stopped short of its
// goal, and 0 otherwise.
int main(int argc, char** argv) {
    // A line per event as it happens, also into a pipe: the online road's script watches the lines
    // to act mid-match, and a block-buffered line could arrive after the match ended.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    ClientOptions opt;
    std::string error;
    if (!ParseClientOptions(argc, argv, opt, error)) {
        std::cerr << error << "\n" << ClientOptionsHelp();
        return 2;
    }
    if (opt.help) {
        std::cout << ClientOptionsHelp();
        return 0;
    }
    std::optional<LobbyWalk> lobbyWalk;
    if (!opt.walk.empty()) {
        lobbyWalk = LobbyWalk::Load(opt.walk, error);
        if (!lobbyWalk) {
            std::cerr << "[quillory] " << error << "\n";
            return 2;
        }
        // The walk starts only once WalkReport has seen the target scene, so it needs a target;
        // one given in the options is kept.
        if (opt.until.empty()) opt.until = "Lobby";
    }
    std::optional<TrainingRoad> trainingRoad;
    if (opt.training || opt.battle) {
        // The rotation's slot names of the modes --mode picks.
        const std::string modeName = opt.mode == "gemsgrab" ? "GemsGrab" : opt.mode == "duo" ? "BattleRoyaleDuo" : "";
        // With both switches set, the battle wins. A mode other than the two named above gives an
        // empty name.
        trainingRoad.emplace(opt.battle ? TrainingRoad::Kind::Battle : TrainingRoad::Kind::Training, modeName);
        if (opt.until.empty()) opt.until = "Lobby";
    }
    std::unique_ptr<Engine::Clock> clock;
    if (opt.simulate) {
        // The manual clock goes with the unpaced loop below: frames follow each other without
        // sleeping, so simulated time can outrun wall time.
        clock = std::make_unique<Engine::ManualClock>();
    } else {
        clock = std::make_unique<Engine::SystemClock>();
    }
    Engine::World world(std::move(clock));
    // Held until main returns, so static calls such as Engine::Time::time() in the loop find this
    // world.
    Engine::World::Scope scope(world);
    world.Log().keepOn = opt.verbose;
    const auto dataFolder = Engine::DataFolder::Resolve(opt.dataDir);
    std::string folderError;
    // The folder has to be usable before StartClient, which receives its path in the start
    // settings.
    if (!Engine::DataFolder::Ensure(dataFolder, folderError)) {
        std::cerr << "[quillory] cannot use the data folder " << dataFolder << ": " << folderError << "\n";
        return 1;
    }
    Bootstrap::ClientStart start;
    start.dataRoot = opt.dataRoot;
    start.dataFolder = dataFolder;
    start.server = opt.server;
    start.realtime = opt.realtime;
    start.offline = opt.offline;
    start.demo = opt.demo;
    start.platformSignIn = opt.platformSignIn;
    // The walk's ranked battles are played by the autopilot, as the battle road's are.
    start.autopilot = opt.training || opt.battle || !opt.walk.empty();
    start.seed = opt.seed;
    Bootstrap::StartClient(world, start);
    if (lobbyWalk && !lobbyWalk->OtherClients().empty()) {
        // The walk's other clients: new players of the same server, each with a data folder of its own.
        Bootstrap::ClientStart other = start;
        // Only the main client keeps the platform sign-in; the copy given to the others goes
        // without it. It is handed over before the frame loop, so the walk has it by its first
        // Step.
        other.platformSignIn.clear();
        lobbyWalk->SetClientStart(other);
        for (const auto& name : lobbyWalk->OtherClients()) std::cout << "[quillory] lobby walk client " << name << "\n";
    }
    if (opt.demo) std::cout << "[quillory] demo configuration\n";
    if (start.autopilot) std::cout << "[quillory] the local player is steered by the autopilot\n";
    if (opt.offline) {
        std::cout << "[quillory] offline: no game server\n";
    } else if (!opt.server.empty()) {
        std::cout << "[quillory] game server " << opt.server << "\n";
    }
    if (!opt.realtime.empty()) std::cout << "[quillory] realtime service " << opt.realtime << "\n";
    // Created before the first scene loads, so that its handler is in place for the first sign-in
    // changes. It refers to the world, which is declared earlier and therefore destroyed later.
    WalkReport walk(world, opt.until);
    // The timeout and the printed durations count from here, so they include the first scene's
    // load and the sign-in.
    const auto started = std::chrono::steady_clock::now();

    const std::string first = opt.scene.empty() ? Bootstrap::FirstSceneName(world) : opt.scene;
    std::cout << "[quillory] data " << opt.dataRoot << ", first scene \"" << first << "\"\n";
    if (!Bootstrap::LoadFirstScene(world, first)) {
        std::cerr << "[quillory] cannot load the first scene\n";
        return 1;
    }

    const int fps = 60;
    int64_t lastLoad = world.Scenes().LoadCount();
    int64_t quietFrames = 0;
    auto next = std::chrono::steady_clock::now();
    bool walking = false;
    bool training = false;
    int64_t walkStartFrame = 0;
    // What the game server logged of this player's analytics.
    const auto reportAnalytics = [&] {
        // Without a game server there is no log to ask for.
        if (opt.offline || opt.server.empty()) return;
        Bootstrap::AnalyticsReport analytics(opt.server);
        // The world keeps stepping while the answer is awaited, for at most 300 frames: about 3
        // seconds at 10 ms each in real time, less in a simulated run. Lines that are there by
        // then are printed even if the report is not done.
        for (int i = 0; i < 300 && !analytics.Done(); ++i) {
            world.Step();
            if (!opt.simulate) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        for (const auto& line : analytics.Lines()) std::cout << "[quillory] " << line << "\n";
    };
    // A limit of zero or less means no limit; with 600, the loop makes at most 600 steps.
    for (int64_t frame = 0; opt.frames <= 0 || frame < opt.frames; ++frame) {
        world.Step();
        if (world.IsQuitting()) break;
        // The loop has phases: WalkReport looks for the target first, then either the match road
        // or the lobby walk takes over. Neither flag is ever cleared, so the sign-in checks and
        // the timeout below end with the first phase.
        if (training) {
            const auto outcome = trainingRoad->Step(world);
            if (outcome == TrainingRoad::Outcome::Finished) {
                const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
                std::cout << "[quillory] match road finished after " << trainingRoad->Frames() << " frames, peak memory "
                          << WalkReport::PeakMemoryKilobytes() / 1024 << " MB";
                // Simulated seconds per wall second, cut to a whole number: 300 simulated seconds
                // in 20 wall seconds print 15x. The test for zero guards the division.
                if (opt.simulate && wall.count() > 0)
                    std::cout << ", " << static_cast<int>(Engine::Time::time() / wall.count()) << "x real time";
                std::cout << "\n";
                return 0;
            }
            if (outcome == TrainingRoad::Outcome::Failed) {
                std::cerr << "[quillory] match road stopped after " << trainingRoad->Frames()
                          << " frames in the lobby and the match: " << trainingRoad->Reason() << "\n";
                return 1;
            }
        } else if (walking) {
            const auto outcome = lobbyWalk->Step(world);
            if (outcome == LobbyWalk::Outcome::Finished) {
                const double seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
                // Direct calls are a part of the passed steps, and grants a part of the direct
                // calls. The total adds the frames before the walk: 900 to reach the lobby and
                // 1500 in it give 2400.
                std::cout << "[quillory] lobby walk finished: " << lobbyWalk->Passed() << " passed, "
                          << lobbyWalk->Skipped() << " skipped (" << lobbyWalk->Direct()
                          << " passed by calling code directly, " << lobbyWalk->Grants() << " of them the walk's grants), "
                          << lobbyWalk->Frames() << " frames in the lobby ("
                          << (walkStartFrame + lobbyWalk->Frames()) << " in all), " << seconds
                          << " s, peak memory " << WalkReport::PeakMemoryKilobytes() / 1024 << " MB\n";
                // This may step the world further, after the frame counts above were printed; the
                // outside services are read once that is over.
                reportAnalytics();
                for (const auto& line : Bootstrap::OutsideServicesReport::Lines(world)) std::cout << "[quillory] " << line << "\n";
                return 0;
            }
            if (outcome == LobbyWalk::Outcome::Failed) {
                std::cerr << "[quillory] lobby walk stopped at " << lobbyWalk->Reason() << "\n";
                return 1;
            }
        } else if (!opt.until.empty()) {
            const auto outcome = walk.Check();
            if (outcome == WalkReport::Outcome::Reached) {
                // The steps made while waiting here bypass walk.Check(), so they are not in the
                // frame count printed next.
                if (!opt.platformSignIn.empty()) ReportPlatformBinding(world, opt.simulate);
                std::cout << "[quillory] reached \"" << opt.until << "\" after " << walk.Frames() << " frames ("
                          << walk.BootFrames() << " of them the start-up's own waits), peak memory "
                          << WalkReport::PeakMemoryKilobytes() / 1024 << " MB\n";
                // The match road goes first: if a lobby walk was loaded as well, it is never
                // stepped.
                if (trainingRoad) {
                    training = true;
                    continue;
                }
                if (!lobbyWalk) {
                    reportAnalytics();
                    return 0;
                }
                walking = true;
                walkStartFrame = walk.Frames();
                // The walk's first step comes after one more world step, and this frame skips the
                // scene report and the pacing below.
                continue;
            }
            if (outcome == WalkReport::Outcome::Stopped) {
                std::cerr << "[quillory] stopped before \"" << opt.until << "\": " << walk.Reason() << "\n";
                return 1;
            }
            const double elapsed =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // Wall time since the start of the run, not since the last scene change; zero or less
            // turns the limit off.
            if (opt.timeoutSeconds > 0 && elapsed > opt.timeoutSeconds) {
                std::cerr << "[quillory] stopped before \"" << opt.until << "\": no progress within "
                          << opt.timeoutSeconds << " s (scene \"" << world.Scenes().GetActiveScene().name << "\")\n";
                return 1;
            }
        }
        if (world.Scenes().LoadCount() != lastLoad || world.Scenes().HasPendingLoads()) {
            lastLoad = world.Scenes().LoadCount();
            std::cout << "[quillory] frame " << world.TimeData().frameCount << ": scene \""
                      << world.Scenes().GetActiveScene().name << "\"\n";
            // A load, done or pending, restarts the count. Without a target, idleFrames quiet
            // frames in a row end the run: at 3, the third one breaks the loop. With a target the
            // count is not used.
            quietFrames = 0;
        } else if (opt.until.empty() && ++quietFrames >= opt.idleFrames) {
            break;  // the scene chain has stopped
        }
        if (!opt.simulate) {
            // The deadline moves by a fixed 16,666 microseconds instead of being taken from the
            // present time, so a slow frame is made up for: sleep_until returns at once while the
            // deadline lies in the past.
            next += std::chrono::microseconds(1000000 / fps);
            std::this_thread::sleep_until(next);
        }
    }
    // Leaving the loop with a goal still open is a failure. The current phase is tested first,
    // because the target is still set during the match road and the walk.
    if (training) {
        std::cerr << "[quillory] match road stopped: the frame limit was reached\n";
        return 1;
    }
    if (walking) {
        std::cerr << "[quillory] lobby walk stopped: the frame limit was reached\n";
        return 1;
    }
    if (!opt.until.empty()) {
        std::cerr << "[quillory] stopped before \"" << opt.until << "\": the frame limit was reached\n";
        return 1;
    }
    // Without a target, running out of frames or scene loads is a normal end.
    std::cout << "[quillory] stopped after " << world.TimeData().frameCount << " frames in scene \""
              << world.Scenes().GetActiveScene().name << "\"\n";
    return 0;
}
