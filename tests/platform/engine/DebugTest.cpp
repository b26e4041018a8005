/*
 * Logs an error while the log is switched off and a message once it is on again, then compares
 * what reached a line handler with keepOn unset and set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace {

std::vector<std::string> LinesAfterSwitchingOff(bool keepOn) {
    Engine::World world;
    Engine::World::Scope scope(world);
    world.Log().console = false;
    world.Log().keepOn = keepOn;
    std::vector<std::string> lines;
    // Detach leaves the handler with the event; otherwise the temporary connection would remove it
    // at the end of this statement.
    world.Log().lineWritten.Add([&](const Engine::LogEntry& e) { lines.push_back(e.message); }).Detach();
    Engine::Debug::SetLogEnabled(false);
    Engine::Debug::LogError("after");
    Engine::Debug::SetLogEnabled(true);
    Engine::Debug::Log("on again");
    return lines;
}

}  // namespace

// A verbose run keeps the lines the game's switch would silence; otherwise the switch holds.
TEST(DebugLog, SwitchingOffIsIgnoredOnlyWhileKeptOn) {
    EXPECT_EQ(LinesAfterSwitchingOff(false), (std::vector<std::string>{"on again"}));
    EXPECT_EQ(LinesAfterSwitchingOff(true), (std::vector<std::string>{"after", "on again"}));
}
