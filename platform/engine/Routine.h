/*
 * Defines coroutines for game code and the waits they can yield. Calling one only builds a
 * suspended frame held by a Routine; the scheduler takes that frame over, links its promise to a
 * RoutineState and resumes it. Each co_await goes through the promise's await_transform, which
 * either records a wait in that state and suspends, or lets the body run on. The scheduler's
 * passes read the recorded wait to decide when to resume, and an escaped exception reaches the
 * waiting parent or the log.
 */
#pragma once
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace Engine {

class Behaviour;
class RoutineScheduler;
struct RoutineState;

// Yield values of a routine (`co_await NextFrame{}` and so on).
struct NextFrame {};
// Can end in the very frame it was yielded in: the end-of-frame pass doesn't compare frame
// numbers, while the timed waits need a later frame.
struct EndOfFrame {};
// Counts scaled time from the co_await: yielded at time 2.0 with 1.5 seconds, it ends in the first
// later frame whose time is at least 3.5. Zero seconds still waits for the next frame.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};

// A yield value that the scheduler asks once per frame whether to keep waiting.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    // Also asked at the co_await itself, where false lets the routine go on without suspending;
    // the passes ask again from the next frame on.
    virtual bool KeepWaiting() = 0;
};

class WaitUntil : public CustomYieldInstruction {
public:
    explicit WaitUntil(std::function<bool()> pred) : pred_(std::move(pred)) {}
    bool KeepWaiting() override { return !pred_(); }

private:
    std::function<bool()> pred_;
};

class WaitWhile : public CustomYieldInstruction {
public:
    explicit WaitWhile(std::function<bool()> pred) : pred_(std::move(pred)) {}
    bool KeepWaiting() override { return pred_(); }

private:
    std::function<bool()> pred_;
};

// Handle of a started routine; empty when nothing was started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    // Holds the state weakly, and started_ stays true after the routine ends: a non-empty handle
    // doesn't mean it still runs, which is what IsRunning() tells.
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)), started_(true) {}
    explicit operator bool() const { return started_; }
    bool operator==(std::nullptr_t) const { return !started_; }
    bool IsRunning() const;
    std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineState> state_;
    bool started_ = false;
};

// No pass ends a Child wait: the nested routine's finish sets the parent back to None and resumes
// it.
enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Custom, Child, Handle };

// A C++20 coroutine that the world's scheduler steps in the frame order. It runs synchronously
// up to its first wait when started.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        promise_type* promise;
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        // Rethrows a nested routine's error at the parent's co_await, where the parent can catch
        // it.
        void await_resume();
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;
        // The wait itself is recorded in the state, which the scheduler reads every frame.
        CustomYieldInstruction* custom = nullptr;
        // Keeps a yielded temporary or adapter alive while `custom` points at it. An instruction
        // yielded by reference isn't held here, so its owner must keep it alive through the wait.
        std::unique_ptr<CustomYieldInstruction> ownedCustom;
        std::weak_ptr<RoutineState> waitHandle;
        std::exception_ptr childError;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        // Suspending first keeps the body from reaching a co_await before the scheduler has set
        // `state`, which the waits write through.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Keeps the frame alive after the body ends, so the scheduler can see done() and copy
        // `error` out before destroying it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Awaiter await_transform(NextFrame);
        Awaiter await_transform(EndOfFrame);
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(const WaitForSeconds* w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(CustomYieldInstruction& y);
        Awaiter await_transform(CustomYieldInstruction* y);
        Awaiter await_transform(std::shared_ptr<CustomYieldInstruction> y);
        Awaiter await_transform(Routine&& nested);
        Awaiter await_transform(const RoutineHandle& other);
        template <class Y>
            requires std::derived_from<std::remove_cvref_t<Y>, CustomYieldInstruction> &&
                     (!std::is_lvalue_reference_v<Y>)
        Awaiter await_transform(Y&& y) {
            return AwaitOwned(std::make_unique<std::remove_cvref_t<Y>>(std::forward<Y>(y)));
        }
        // Any object with `bool KeepWaiting()` (held by reference for the duration of the wait).
        template <class Y>
            requires(!std::derived_from<std::remove_cvref_t<Y>, CustomYieldInstruction>) && requires(Y& y) {
                { y.KeepWaiting() } -> std::convertible_to<bool>;
            }
        Awaiter await_transform(Y& y) {
            struct Adapter : CustomYieldInstruction {
                Y* target;
                explicit Adapter(Y* t) : target(t) {}
                bool KeepWaiting() override { return target->KeepWaiting(); }
            };
            return AwaitOwned(std::make_unique<Adapter>(&y));
        }

    private:
        Awaiter AwaitOwned(std::unique_ptr<CustomYieldInstruction> y);
        Awaiter Suspend(WaitKind kind);
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    bool IsValid() const { return static_cast<bool>(h_); }
    // Gives up ownership: whoever receives the handle has to destroy the frame.
    Handle Release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

private:
    Handle h_;
};

}  // namespace Engine
