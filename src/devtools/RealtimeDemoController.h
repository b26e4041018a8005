#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The realtime service test scene: connects, joins a random room (creating one when none is free)
// and puts a demo cube at a random spot, reporting each step in the log.
class RealtimeDemoController : public Engine::Behaviour {
public:
    static constexpr const char* kGameVersion = "0.1";
    static constexpr const char* kCubeTemplate = "RealtimeDemoCube";
    static void Register(Engine::ComponentRegistry& registry);

    void Awake() override;

private:
    std::vector<Engine::Connection> connections_;
};

}  // namespace Quillory
