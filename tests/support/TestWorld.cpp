/*
 * Builds a world around a hand-driven clock and makes it current through a scope, while a log
 * handler copies each entry into logs_. Tests advance the world with the step methods, then query
 * the captured lines, which pile up until they are cleared.
 */
#include "support/TestWorld.h"

#include <filesystem>

#include "platform/engine/Resources.h"

namespace Testing {

TestWorld::TestWorld(double step) {
    auto clock = std::make_unique<Engine::ManualClock>(step);
    // The raw pointer must be taken before the move, since the world then owns the clock.
    clock_ = clock.get();
    world_ = std::make_unique<Engine::World>(std::move(clock));
    scope_ = std::make_unique<Engine::World::Scope>(*world_);
    world_->Log().console = false;
    world_->Log().lineWritten.Add([this](const Engine::LogEntry& e) { logs_.push_back(e); }).Detach();
#ifdef QUIL_SOURCE_DIR
    world_->resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
#endif
}

TestWorld::~TestWorld() {
    // Resetting here, before members are destroyed, keeps logs_ alive for anything the world logs
    // while shutting down.
    world_.reset();
    scope_.reset();
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step();
}

bool TestWorld::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        world_->Step();
    }
    // Checks the result of the last step; with maxFrames 2, pred runs up to three times around two
    // steps.
    return pred();
}

std::vector<std::string> TestWorld::Lines(Engine::LogType type) const {
    std::vector<std::string> out;
    for (const auto& e : logs_) {
        if (e.type == type) out.push_back(e.message);
    }
    return out;
}

int TestWorld::CountContaining(Engine::LogType type, const std::string& part) const {
    int n = 0;
    for (const auto& e : logs_) n += e.type == type && e.message.find(part) != std::string::npos;
    return n;
}

bool TestWorld::HasLine(const std::string& text) const {
    for (const auto& e : logs_) {
        if (e.message == text) return true;
    }
    return false;
}

bool TestWorld::HasLineContaining(const std::string& part) const {
    for (const auto& e : logs_) {
        if (e.message.find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace Testing
