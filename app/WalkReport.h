#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Event.h"

namespace Engine {
class World;
}

// Prints the sign-in walk as a player would see it and decides when a run that aims at a scene
// has reached it or has stopped on the way.
class WalkReport {
public:
    enum class Outcome { Running, Reached, Stopped };

    WalkReport(Engine::World& world, std::string target);
    ~WalkReport();
    WalkReport(const WalkReport&) = delete;
    WalkReport& operator=(const WalkReport&) = delete;

    // Once per frame, after the step.
    Outcome Check();
    const std::string& Reason() const { return reason_; }
    // Frames from the first scene to the target, and those of them before the sign-in scene ran
    // (the boot's own waits: one-frame steps, draw-call warm-up, scene activation).
    int64_t Frames() const { return frames_; }
    int64_t BootFrames() const { return bootFrames_; }
    static int64_t PeakMemoryKilobytes();

private:
    Engine::World& world_;
    std::string target_;
    std::string reason_;
    std::string lastScene_;
    int64_t frames_ = 0;
    int64_t bootFrames_ = -1;
    uint64_t stateToken_ = 0;
};
