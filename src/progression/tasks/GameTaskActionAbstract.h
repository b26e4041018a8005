#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/World.h"
#include "progression/tasks/GameTaskActionSettings.h"

namespace Quillory {

// Listens to one kind of game event and reports points. Built by the action registry, which
// copies the settings and sets the storage key before Init; the owner subscribes and unsubscribes.
class GameTaskActionAbstract {
public:
    static constexpr const char* kEmptyKey = "empty";

    // At world teardown the sources may be gone already: their handlers go with them.
    virtual ~GameTaskActionAbstract() {
        auto* world = Engine::World::CurrentOrNull();
        if (world && !world->IsQuitting()) Unlisten();
    }

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Init() { ResolveRandomCat(); }
    virtual bool IsAlreadyMet() { return false; }

    Engine::Event<int32_t>& Progress() { return progress_; }
    Engine::Event<>& Completed() { return completed_; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string key) { key_ = std::move(key); }
    GameTaskActionSettings& Settings() { return settings_; }
    const GameTaskActionSettings& Settings() const { return settings_; }
    void SetSettings(const GameTaskActionSettings& settings) { settings_ = settings; }
    int32_t Count() const { return count_; }

    // Raises Progress, adds to the count and raises Completed on every report at or past the
    // needed count.
    void AddProgress(int32_t n);
    // The settings' mode, scene and bound cat against the current ones.
    bool CheckContext() const;
    // Binds a random-cat task to one owned cat, remembered under the key in the progress.
    void ResolveRandomCat();

protected:
    GameTaskActionAbstract() = default;

    // Adds a handler that Unlisten removes again; an action subscribes only through this.
    template <class... A, class F>
    void Listen(Engine::Event<A...>& event, F&& handler) {
        connections_.push_back(event.Add(std::function<void(A...)>(std::forward<F>(handler))));
    }
    // A source that hands out its own tokens: the remover runs at Unlisten.
    void Keep(std::function<void()> remover) { listening_.push_back(std::move(remover)); }
    // A source that hands out connections: the handler goes at Unlisten.
    void Keep(Engine::Connection connection) { connections_.push_back(std::move(connection)); }
    // Each counted value differs from those stored under the key before: a new one is stored
    // and holds, a known one fails. Values are compared as text; the rule holds when not asked for.
    bool DifferentValuesHold(const Engine::Json& value);
    void Unlisten() {
        connections_.clear();
        auto removers = std::move(listening_);
        listening_.clear();
        for (auto& remove : removers) remove();
    }

    GameTaskActionSettings settings_;

private:
    Engine::Event<int32_t> progress_;
    Engine::Event<> completed_;
    std::string key_;
    int32_t count_ = 0;
    std::vector<Engine::Connection> connections_;
    std::vector<std::function<void()>> listening_;
};

}  // namespace Quillory
