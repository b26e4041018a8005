#include "platform/engine/RoutineScheduler.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutinePassState.h"
#include "platform/engine/World.h"

namespace Engine {

namespace {
using Promise = Routine::promise_type;
Promise& P(RoutineState& s) { return s.h.promise(); }

// Whether a routine's wait other than the end of the frame is over in this frame. `ranCode` is set
// when the test ran code of the game's (a custom wait) or touched another routine's state.
inline bool FrameWaitOver(RoutineState& r, const TimeState& t, bool& ranCode) {
    if (t.frameCount <= r.waitFrame) return false;
    switch (r.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledSeconds:
            return t.time >= r.waitUntil;
        case WaitKind::RealSeconds:
            return t.realtimeSinceStartup >= r.waitUntil;
        case WaitKind::Custom:
            ranCode = true;
            return !P(r).custom->KeepWaiting();
        case WaitKind::Handle: {
            ranCode = true;
            auto other = P(r).waitHandle.lock();
            return !other || other->done;
        }
        case WaitKind::EndOfFrame:
        case WaitKind::Child:
            return false;
    }
    return false;
}

// After a pass that looked at every routine's owner: a running routine is passed over without a
// look, and an owner gone during the pass may be one already looked at.
void NoteOwnersLooked(RoutinePassState& passes, uint64_t goneBefore, bool sawRunning) {
    passes.ownersAliveAt = !sawRunning && passes.ownersGone == goneBefore ? goneBefore : RoutinePassState::kUnknown;
}

// One pass over the routines there were at its start: a waiting routine whose owner is gone is
// killed, one `ready` finds over is resumed. The list only grows until the caller compacts it, so
// a state read by index stays put while its wait is tested (a wait's test may start routines).
// While no owner can have gone since the last pass saw every owner alive (none of another world's,
// none gone since), an owner's handle need not be read: it is alive. That is asked again only after
// code ran that can start routines or destroy owners: a resume, a kill, a wait's test that says so.
template <class Kill, class Resume, class Ready>
void WalkWaiting(std::vector<std::shared_ptr<RoutineState>>& routines, RoutinePassState& passes, Kill&& kill,
                 Resume&& resume, Ready&& ready) {
    const uint64_t goneBefore = passes.ownersGone;
    const auto allAlive = [&passes] { return !passes.foreignOwners && passes.ownersAliveAt == passes.ownersGone; };
    bool ownersAlive = allAlive();
    bool sawRunning = false;
    const size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& r = *routines[i];
        sawRunning = sawRunning || r.running;
        if (r.done || r.running) continue;
        if (!ownersAlive && r.hasOwner && !r.owner) {
            kill(r);
            ownersAlive = allAlive();
            continue;
        }
        bool ranCode = false;
        if (ready(r, ranCode)) {
            resume(std::shared_ptr<RoutineState>(routines[i]));
            ranCode = true;
        }
        if (ranCode) ownersAlive = allAlive();
    }
    NoteOwnersLooked(passes, goneBefore, sawRunning);
}
}  // namespace

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->done;
}

RoutineScheduler& RoutineScheduler::Of(const RoutineState&) { return World::Current().Routines(); }

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    if (!routine.IsValid()) return {};
    if (owner && !owner->gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" + owner->name() +
                            "' is inactive!",
                        owner);
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->h = routine.Release();
    s->h.promise().state = s.get();
    if (owner) {
        s->owner = owner;
        s->hasOwner = true;
        owner->ownedRoutine_ = true;
        if (owner->world() != &world_) world_.Get<RoutinePassState>().foreignOwners = true;
    }
    routines_.push_back(s);
    RoutineHandle handle{std::weak_ptr<RoutineState>(s)};
    World::Scope scope(world_);
    Resume(s);
    return handle;
}

std::shared_ptr<RoutineState> RoutineScheduler::StartNested(Routine::Handle h, RoutineState* parent) {
    auto s = std::make_shared<RoutineState>();
    s->h = h;
    h.promise().state = s.get();
    s->owner = parent->owner;
    s->hasOwner = parent->hasOwner;
    s->parent = parent->weak_from_this();
    parent->child = s;
    routines_.push_back(s);
    Resume(s);
    return s;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    if (s->done) return;
    s->running = true;
    s->h.resume();
    s->running = false;
    if (s->stopRequested) {
        Kill(*s);
        return;
    }
    if (s->h.done()) Finish(s);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& s) {
    s->done = true;
    s->error = P(*s).error;
    s->h.destroy();
    s->h = nullptr;
    dirty_ = true;
    auto parent = s->parent.lock();
    if (parent && !parent->done) {
        parent->child.reset();
        P(*parent).childError = s->error;
        parent->wait = WaitKind::None;
        // A child that ended while its parent was starting it: the parent's awaiter continues at once.
        if (!parent->running) Resume(parent);
        return;
    }
    if (s->error) {
        Behaviour* owner = s->owner.Get();
        Debug::LogException(s->error, owner);
    }
}

void RoutineScheduler::Kill(RoutineState& s) {
    if (s.done) return;
    if (s.child) Kill(*s.child);
    if (s.running) {
        s.stopRequested = true;
        return;
    }
    s.done = true;
    if (s.h) {
        s.h.destroy();
        s.h = nullptr;
    }
    dirty_ = true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto s = handle.Lock()) Kill(*s);
}

void RoutineScheduler::StopAllOwnedBy(const Behaviour* owner) {
    // Called for every behaviour switched off or destroyed, most of which never owned a routine;
    // of the others only a routine to kill is held.
    if (owner && !owner->ownedRoutine_) return;
    for (size_t i = 0; i < routines_.size(); ++i) {
        const RoutineState& r = *routines_[i];
        if (r.done || !r.hasOwner || r.owner.Get() != owner) continue;
        auto s = routines_[i];  // kept alive while it is killed
        Kill(*s);
    }
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto s = routines_[i];
        if (!s->done) Kill(*s);
    }
    Compact();
}

// Most routines wait on: only one that resumes is held by a counted pointer.
void RoutineScheduler::ResumeFrameWaits() {
    const TimeState& t = world_.TimeData();
    WalkWaiting(
        routines_, world_.Get<RoutinePassState>(), [this](RoutineState& r) { Kill(r); },
        [this](const std::shared_ptr<RoutineState>& r) { Resume(r); },
        [&](RoutineState& r, bool& ranCode) {
            try {
                return FrameWaitOver(r, t, ranCode);
            } catch (const std::exception& e) {
                ranCode = true;
                Debug::LogException(e, r.owner.Get());
                Kill(r);
                return false;
            }
        });
    Compact();
}

// With no routine waiting for it and no owner that can have gone, the pass would neither resume
// nor stop a routine.
void RoutineScheduler::ResumeEndOfFrameWaits() {
    RoutinePassState& passes = world_.Get<RoutinePassState>();
    if (!passes.endOfFrameWaits && !passes.foreignOwners && passes.ownersAliveAt == passes.ownersGone) {
        Compact();
        return;
    }
    passes.endOfFrameWaits = false;
    WalkWaiting(
        routines_, passes, [this](RoutineState& r) { Kill(r); },
        [this](const std::shared_ptr<RoutineState>& r) { Resume(r); },
        [](RoutineState& r, bool&) { return r.wait == WaitKind::EndOfFrame; });
    Compact();
}

void RoutineScheduler::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& s) { return s->done; }),
                    routines_.end());
}

size_t RoutineScheduler::ActiveCount() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->done; }));
}

// ---- awaiters ----

void Routine::Awaiter::await_resume() {
    if (promise->childError) {
        auto e = promise->childError;
        promise->childError = nullptr;
        std::rethrow_exception(e);
    }
}

Routine::Awaiter Routine::promise_type::Suspend(WaitKind kind) {
    state->wait = kind;
    state->waitFrame = World::Current().TimeData().frameCount;
    return Awaiter{this, false};
}

Routine::Awaiter Routine::promise_type::await_transform(NextFrame) { return Suspend(WaitKind::NextFrame); }
Routine::Awaiter Routine::promise_type::await_transform(EndOfFrame) {
    // Made by the first pass, which starts out looking.
    if (auto* passes = World::Current().Find<RoutinePassState>()) passes->endOfFrameWaits = true;
    return Suspend(WaitKind::EndOfFrame);
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    auto a = Suspend(WaitKind::ScaledSeconds);
    state->waitUntil = World::Current().TimeData().time + w.seconds;
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(const WaitForSeconds* w) {
    return await_transform(WaitForSeconds(w ? w->seconds : 0.0f));
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    auto a = Suspend(WaitKind::RealSeconds);
    state->waitUntil = World::Current().TimeData().realtimeSinceStartup + w.seconds;
    return a;
}

Routine::Awaiter Routine::promise_type::await_transform(CustomYieldInstruction& y) {
    ownedCustom.reset();
    if (!y.KeepWaiting()) return Awaiter{this, true};
    custom = &y;
    return Suspend(WaitKind::Custom);
}
Routine::Awaiter Routine::promise_type::await_transform(CustomYieldInstruction* y) {
    if (!y) return Suspend(WaitKind::NextFrame);
    return await_transform(*y);
}
Routine::Awaiter Routine::promise_type::await_transform(std::shared_ptr<CustomYieldInstruction> y) {
    if (!y) return Suspend(WaitKind::NextFrame);
    struct Holder : CustomYieldInstruction {
        std::shared_ptr<CustomYieldInstruction> inner;
        bool KeepWaiting() override { return inner->KeepWaiting(); }
    };
    auto h = std::make_unique<Holder>();
    h->inner = std::move(y);
    return AwaitOwned(std::move(h));
}

Routine::Awaiter Routine::promise_type::AwaitOwned(std::unique_ptr<CustomYieldInstruction> y) {
    if (!y->KeepWaiting()) {
        ownedCustom.reset();
        return Awaiter{this, true};
    }
    ownedCustom = std::move(y);
    custom = ownedCustom.get();
    return Suspend(WaitKind::Custom);
}

Routine::Awaiter Routine::promise_type::await_transform(Routine&& nested) {
    if (!nested.IsValid()) return Awaiter{this, true};
    auto& sched = RoutineScheduler::Of(*state);
    state->wait = WaitKind::Child;
    auto child = sched.StartNested(nested.Release(), state);
    if (child->done) {
        state->child.reset();
        state->wait = WaitKind::None;
        return Awaiter{this, true};
    }
    return Awaiter{this, false};
}

Routine::Awaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    auto s = other.Lock();
    if (!s || s->done) return Awaiter{this, true};
    waitHandle = s;
    return Suspend(WaitKind::Handle);
}

}  // namespace Engine
