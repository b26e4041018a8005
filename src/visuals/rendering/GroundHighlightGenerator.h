#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Sends a ground wave from under its player once per period (timeout + duration), from one period
// after it becomes active; a generator without a player controller above it stays idle.
class GroundHighlightGenerator : public Engine::Behaviour {
public:
    std::string groundWave;  // the wave's template
    float timeout = 0;
    float duration = 0;
    float width = 0;

    static void Register(Engine::ComponentRegistry& registry);
    void Start() override;
    void Update() override;
    bool active() const { return active_; }

private:
    bool active_ = false;
    bool spawnPending_ = false;
    double startedAt_ = 0;
};

}  // namespace Quillory
