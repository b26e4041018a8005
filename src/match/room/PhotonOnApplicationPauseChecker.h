#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// Hands the room-owner role over when the application is paused, and the bots this client runs
// once another client has become the owner.
class PhotonOnApplicationPauseChecker : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::function<bool()> matchControllerExists;
    std::function<int()> botCount;
    // Releases the bots this client owns and marks its mobs as not owned.
    std::function<void()> releaseOwnedBots;

    struct Statics {
        // What the composition root supplies to every checker whose own link is unset.
        std::function<bool()> matchControllerExists;
        std::function<int()> botCount;
        std::function<void()> releaseOwnedBots;
    };
    static Statics& S();

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void Update() override;
    bool WaitingForNewOwner() const { return waiting_; }

private:
    bool waiting_ = false;
};

}  // namespace Quillory::Match
