#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/World.h"
#include "tutorial/GameConditionSettings.h"

namespace Quillory {

// A yes/no question about the player's lobby state and the event after which the answer may
// have changed. Fulfilled is raised only by Check, and only while the condition holds.
class GameConditionAbstract {
public:
    // At world teardown the sources may be gone already: their handlers go with them.
    virtual ~GameConditionAbstract() {
        auto* world = Engine::World::CurrentOrNull();
        if (world && !world->IsQuitting()) StopListening();
    }
    GameConditionAbstract(const GameConditionAbstract&) = delete;
    GameConditionAbstract& operator=(const GameConditionAbstract&) = delete;

    const GameConditionSettings& Settings() const { return settings_; }
    void SetSettings(const GameConditionSettings& s) { settings_ = s; }
    Engine::Event<>& Fulfilled() { return fulfilled_; }

    // "[{type}: {RequiredValue}]"
    virtual std::string ToString() const;
    virtual bool IsFulfilled() const = 0;
    virtual void StartWatching() = 0;
    virtual void StopWatching() { StopListening(); }

    void Check() {
        if (IsFulfilled()) fulfilled_.Raise();
    }

protected:
    GameConditionAbstract() = default;

    // Adds a handler that StopWatching removes again; watching twice keeps one handler.
    template <class... A, class F>
    void Listen(Engine::Event<A...>& event, F&& handler) {
        const auto token = event.Add(std::function<void(A...)>(std::forward<F>(handler))).Detach();
        removers_.push_back([&event, token] { event.Remove(token); });
    }
    void StopListening() {
        for (auto& r : removers_) r();
        removers_.clear();
    }

private:
    GameConditionSettings settings_;
    Engine::Event<> fulfilled_;
    std::vector<std::function<void()>> removers_;
};

}  // namespace Quillory
