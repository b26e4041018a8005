/*
 * Pairs a read-only handle, Task, with the TaskCompletionSource that completes it; both hold the
 * same shared State. The source stores the outcome, sets the status and then runs the
 * continuations that were attached while the task was running. Each task completes once, and later
 * attempts either return false or throw. The state has no lock, so completing, reading and
 * attaching must not overlap on different threads.
 */
#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

// Running is the one status that can change: the TrySet methods refuse a task that has any other.
enum class TaskStatus : int32_t { Running = 0, RanToCompletion = 1, Canceled = 2, Faulted = 3 };

class TaskCanceledError : public std::runtime_error {
public:
    TaskCanceledError() : std::runtime_error("A task was canceled.") {}
};

template <class T>
class TaskCompletionSource;

// The result of an asynchronous operation, completed on the main thread by its source.
// Nothing waits on it: callers poll it or attach a continuation.
template <class T = void>
class Task {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    Task() = default;

    bool IsValid() const { return state_ != nullptr; }
    // A default-constructed task has no state and reads as Canceled, so it counts as completed and
    // Result or Wait on it throws TaskCanceledError.
    TaskStatus Status() const { return state_ ? state_->status : TaskStatus::Canceled; }
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    std::exception_ptr Exception() const { return state_ ? state_->error : nullptr; }

    // The result; rethrows a fault, throws on a cancelled or unfinished task.
    template <class U = T>
    std::enable_if_t<!std::is_void_v<U>, const U&> Result() const {
        // Checking first matters because value is filled only on success. The returned reference
        // points into the shared state, so it lasts only while some task or source still holds
        // that state.
        Check();
        return *state_->value;
    }
    void Wait() const { Check(); }

    // Runs now when already complete, otherwise when the task completes.
    void ContinueWith(std::function<void(const Task<T>&)> fn) const {
        // With no state there is nowhere to queue the function, so it runs at once and sees a
        // cancelled task.
        if (!state_) {
            fn(*this);
            return;
        }
        if (IsCompleted()) {
            fn(*this);
        } else {
            // Queued functions run in the order they were attached, inside the source call that
            // completes the task.
            state_->continuations.push_back(std::move(fn));
        }
    }

    template <class U = T>
    static std::enable_if_t<!std::is_void_v<U>, Task> FromResult(U value) {
        // The source is a local, but the returned task shares its state and keeps the result
        // alive.
        TaskCompletionSource<T> s;
        s.SetResult(std::move(value));
        return s.GetTask();
    }
    static Task FromCanceled() {
        TaskCompletionSource<T> s;
        s.SetCanceled();
        return s.GetTask();
    }
    static Task CompletedTask() {
        static_assert(std::is_void_v<T>);
        TaskCompletionSource<T> s;
        s.SetResult();
        return s.GetTask();
    }

private:
    friend class TaskCompletionSource<T>;
    struct State {
        TaskStatus status = TaskStatus::Running;
        // Being optional, it needs no default constructor from T; a void task stores a monostate
        // here.
        std::optional<Stored> value;
        std::exception_ptr error;
        std::vector<std::function<void(const Task<T>&)>> continuations;
    };
    explicit Task(std::shared_ptr<State> s) : state_(std::move(s)) {}

    void Check() const {
        switch (Status()) {
            case TaskStatus::RanToCompletion:
                return;
            case TaskStatus::Faulted:
                // Faulted implies that state_ exists, since a task without state reads as
                // Canceled.
                std::rethrow_exception(state_->error);
            case TaskStatus::Canceled:
                throw TaskCanceledError();
            case TaskStatus::Running:
                throw std::logic_error("Task has not completed");
        }
    }

    std::shared_ptr<State> state_;
};

template <class T = void>
class TaskCompletionSource {
    using TaskT = Task<T>;
    using State = typename TaskT::State;

public:
    TaskCompletionSource() : state_(std::make_shared<State>()) {}

    TaskT GetTask() const { return TaskT(state_); }

    template <class U = T>
    std::enable_if_t<!std::is_void_v<U>, bool> TrySetResult(U value) {
        if (state_->status != TaskStatus::Running) return false;
        // The value must be in place before Finish, whose continuations may call Result straight
        // away.
        state_->value.emplace(std::move(value));
        return Finish(TaskStatus::RanToCompletion);
    }
    template <class U = T>
    std::enable_if_t<std::is_void_v<U>, bool> TrySetResult() {
        if (state_->status != TaskStatus::Running) return false;
        state_->value.emplace();
        return Finish(TaskStatus::RanToCompletion);
    }
    bool TrySetCanceled() {
        if (state_->status != TaskStatus::Running) return false;
        return Finish(TaskStatus::Canceled);
    }
    bool TrySetException(std::exception_ptr e) {
        if (state_->status != TaskStatus::Running) return false;
        state_->error = std::move(e);
        return Finish(TaskStatus::Faulted);
    }

    template <class U = T>
    std::enable_if_t<!std::is_void_v<U>> SetResult(U value) {
        // The Set forms treat a second completion as a logic error, while the TrySet forms report
        // it by returning false.
        if (!TrySetResult(std::move(value))) throw std::logic_error("Task already completed");
    }
    template <class U = T>
    std::enable_if_t<std::is_void_v<U>> SetResult() {
        if (!TrySetResult()) throw std::logic_error("Task already completed");
    }
    void SetCanceled() {
        if (!TrySetCanceled()) throw std::logic_error("Task already completed");
    }
    void SetException(std::exception_ptr e) {
        if (!TrySetException(std::move(e))) throw std::logic_error("Task already completed");
    }

private:
    bool Finish(TaskStatus status) {
        // The status changes before any continuation runs, so one that calls ContinueWith on this
        // task gets its function run immediately instead of queued.
        state_->status = status;
        // The list is moved to a local, and the loop below uses only locals, so a continuation may
        // destroy this source without disturbing the loop.
        auto continuations = std::move(state_->continuations);
        state_->continuations.clear();
        TaskT task(state_);
        for (auto& c : continuations) c(task);
        return true;
    }
    std::shared_ptr<State> state_;
};

}  // namespace Engine
