/*
 * Runs one reachability probe at a time and races its answer against a timer routine. Both
 * callbacks carry the number of their check and reach the shared state through a weak pointer. The
 * first to arrive settles the check; the other, or one arriving after the checker is gone, changes
 * nothing.
 */
#include "core/platform/InternetReachabilityChecker.h"

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace ZAZozidur {

namespace {

// Ends the check as failed when the probe has not answered in time.
Engine::Routine TimeOut(std::weak_ptr<void> state, std::function<void()> expire) {
    // 15 + 0.5 = 15.5 seconds, so the probe's own time-out can report first.
    co_await Engine::WaitForSecondsRealtime(static_cast<float>(InternetReachabilityChecker::TotalTimeoutSeconds) + 0.5f);
    if (!state.expired()) expire();
}

}  // namespace

void InternetReachabilityChecker::State::Finish(uint64_t which, bool hasResponse) {
    if (which != check || !running) return;  // a late answer of an abandoned check
    done = true;
    running = false;
    reachable = hasResponse;
    latency = hasResponse ? Engine::Time::unscaledTime() - startTime : -1.0f;
}

InternetReachabilityChecker::InternetReachabilityChecker(IReachabilityProbe& probe, std::string url)
    : probe_(probe), url_(std::move(url)), state_(std::make_shared<State>()) {}

InternetReachabilityChecker::~InternetReachabilityChecker() = default;

void InternetReachabilityChecker::Check() {
    State& s = *state_;
    if (s.running) return;
    s.latency = -1.0f;
    s.startTime = Engine::Time::unscaledTime();
    s.done = false;
    s.reachable = false;
    s.running = true;
    // If check 1 was answered early and check 2 is running, the timer of check 1 still fires, but
    // its 1 no longer matches in Finish.
    const uint64_t which = ++s.check;
    std::weak_ptr<State> weak = state_;
    Engine::World::Current().Routines().Start(
        TimeOut(weak, [weak, which] {
            if (auto st = weak.lock()) st->Finish(which, false);
        }),
        nullptr);
    // Sent last, so an answer given inside the call finds the state already set up.
    probe_.Head(url_, TotalTimeoutSeconds, [weak, which](bool hasResponse) {
        if (auto st = weak.lock()) st->Finish(which, hasResponse);
    });
}

}  // namespace ZAZozidur
