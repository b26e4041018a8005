#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Testing {

// A world on a manual clock with its log captured; current for the fixture's lifetime.
class TestWorld {
public:
    explicit TestWorld(double step = 1.0 / 60.0);
    ~TestWorld();

    Engine::World& world() { return *world_; }
    Engine::ManualClock& clock() { return *clock_; }

    void Step(int frames = 1);
    // Steps until pred is true; false when maxFrames passed first.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600);

    const std::vector<Engine::LogEntry>& logs() const { return logs_; }
    std::vector<std::string> Lines(Engine::LogType type) const;
    bool HasLine(const std::string& text) const;
    bool HasLineContaining(const std::string& part) const;
    // How many lines of that type contain the text.
    int CountContaining(Engine::LogType type, const std::string& part) const;
    void ClearLogs() { logs_.clear(); }

private:
    Engine::ManualClock* clock_;
    std::unique_ptr<Engine::World> world_;
    std::unique_ptr<Engine::World::Scope> scope_;
    std::vector<Engine::LogEntry> logs_;
};

}  // namespace Testing
