#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TrainingRoad.h"
#include "bootstrap/Bootstrap.h"
#include "bootstrap/ClientStart.h"
#include "core/tools/RandomSource.h"
#include "platform/engine/SceneManager.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

const std::filesystem::path kRoot = std::filesystem::path(QUIL_SOURCE_DIR);

// The offline match road as `quillory --offline --demo --training --simulate --seed N` runs it:
// its result line, or the reason it stopped. `lobbyDraws` more draws of the world's random source
// in the lobby stand for a lobby whose own draws took another course.
// `banner` receives the winners banner, which names the new player by the run's seed too.
// `activity` receives the line just before the result line, `kitErrors` the combat kit's error lines.
std::string PlaySeeded(uint32_t seed, int lobbyDraws = 0, std::string* banner = nullptr, std::string* activity = nullptr,
                       std::vector<std::string>* kitErrors = nullptr) {
    Testing::TempDir data{"quil-training-seed"};
    Testing::TestWorld tw;
    tw.world().Log().console = false;
    Bootstrap::ClientStart start;
    start.dataRoot = kRoot / "assets";
    start.dataFolder = data.path();
    start.offline = true;
    start.demo = true;
    start.autopilot = true;
    start.seed = seed;
    Bootstrap::StartClient(tw.world(), start);
    if (!Bootstrap::LoadFirstScene(tw.world(), Bootstrap::FirstSceneName(tw.world()))) return "no first scene";
    TrainingRoad road;
    bool inLobby = false;
    for (int frame = 0; frame < 60 * 60 * 15; ++frame) {
        tw.Step();
        inLobby = inLobby || tw.world().Scenes().GetActiveScene().name == "Lobby";
        if (!inLobby) continue;
        for (; lobbyDraws > 0; --lobbyDraws) Core::RandomSource::Shared().Next(1000);
        const auto outcome = road.Step(tw.world());
        if (outcome == TrainingRoad::Outcome::Failed) return "stopped: " + road.Reason();
        if (outcome != TrainingRoad::Outcome::Finished) continue;
        for (const auto& line : road.Lines()) {
            if (banner && line.rfind("winners banner: ", 0) == 0) *banner = line;
        }
        if (kitErrors) {
            for (const auto& line : tw.Lines(Engine::LogType::Error))
                if (line.find("[CombatSystem]") != std::string::npos) kitErrors->push_back(line);
        }
        const auto& lines = road.Lines();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].rfind("training match finished: ", 0) != 0) continue;
            if (activity && i > 0) *activity = lines[i - 1];
            return lines[i];
        }
        return "no result line";
    }
    return "still running";
}

// The ability component kinds the activity line counts: "(components Kind n Kind n ...)".
std::set<std::string> ComponentKinds(const std::string& activity) {
    const std::string open = "(components ";
    const size_t from = activity.find(open);
    const size_t to = from == std::string::npos ? from : activity.find(')', from);
    if (to == std::string::npos) return {};
    std::istringstream words(activity.substr(from + open.size(), to - from - open.size()));
    std::set<std::string> kinds;
    for (std::string kind, n; words >> kind >> n;) kinds.insert(kind);
    return kinds;
}

}  // namespace

// A seeded match plays to its result, and the same seed replays the same match.
TEST(TrainingRoadRun, ASeededMatchEndsWithAPlaceAndItsSeedReplaysIt) {
    const std::vector<uint32_t> seeds = {3, 3, 8};
    std::vector<std::string> lines;
    std::vector<std::string> banners(seeds.size());
    std::vector<std::string> activities(seeds.size());
    std::set<std::string> kinds;
    for (size_t i = 0; i < seeds.size(); ++i) {
        const uint32_t seed = seeds[i];
        std::vector<std::string> kitErrors;
        lines.push_back(PlaySeeded(seed, 0, &banners[i], &activities[i], &kitErrors));
        EXPECT_TRUE(kitErrors.empty()) << "seed " << seed << ": " << kitErrors.front();
        // The map's furniture is at work: its door and its traps.
        EXPECT_EQ(activities[i].rfind("activity: doors opened ", 0), 0u) << "seed " << seed << ": " << activities[i];
        EXPECT_EQ(activities[i].find("traps fired none"), std::string::npos) << "seed " << seed << ": " << activities[i];
        // The combat kit's blocks at work: the mobs' kits and every player's kit and team visuals.
        EXPECT_NE(activities[i].find(", kit executions "), std::string::npos) << "seed " << seed << ": " << activities[i];
        EXPECT_EQ(activities[i].find(", kit executions 0 "), std::string::npos) << "seed " << seed << ": " << activities[i];
        for (const auto& kind : ComponentKinds(activities[i])) kinds.insert(kind);
        EXPECT_NE(lines.back().find(", place "), std::string::npos) << "seed " << seed << ": " << lines.back();
        EXPECT_EQ(lines.back().find(", place -"), std::string::npos) << "seed " << seed << ": " << lines.back();
    }
    // The characters' abilities at work: their matches show at least six kinds of components.
    EXPECT_GE(kinds.size(), 6u) << activities[0] << "\n" << activities[2];
    EXPECT_EQ(lines[0], lines[1]) << "seed 3 twice";
    EXPECT_EQ(activities[0], activities[1]) << "seed 3 twice";
    EXPECT_FALSE(banners[0].empty());
    EXPECT_EQ(banners[0], banners[1]) << "seed 3 twice";
    // The match draws from its own stream of the run's seed: more draws in the lobby play the same match.
    EXPECT_EQ(PlaySeeded(3, 97), lines[0]) << "seed 3 after 97 more draws in the lobby";
}
