#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {

class Behaviour;
class World;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine::Handle h;
    Ref<Behaviour> owner;
    bool hasOwner = false;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    // The wait currently recorded, beside the flags: each frame's passes read both of every
    // routine, and the routine's own frame stays untouched until it resumes.
    WaitKind wait = WaitKind::None;
    int64_t waitFrame = 0;
    double waitUntil = 0;
    std::weak_ptr<RoutineState> parent;
    std::shared_ptr<RoutineState> child;
    std::exception_ptr error;
};

// Runs the routines of one world in the frame order.
class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();

    // Starts a routine owned by `owner` (may be null for an ownerless routine).
    RoutineHandle Start(Routine routine, Behaviour* owner);
    void Stop(const RoutineHandle& handle);
    void StopAllOwnedBy(const Behaviour* owner);
    void StopAll();

    // Frame step 6: everything but end-of-frame waits. Frame step 9: end-of-frame waits.
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();

    size_t ActiveCount() const;

    // Used by Routine's awaiters.
    std::shared_ptr<RoutineState> StartNested(Routine::Handle h, RoutineState* parent);
    // The scheduler of the routine whose promise this is.
    static RoutineScheduler& Of(const RoutineState& s);
    World& world() { return world_; }

private:
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Finish(const std::shared_ptr<RoutineState>& s);
    void Kill(RoutineState& s);
    void Compact();

    World& world_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    bool dirty_ = false;
};

}  // namespace Engine
