#pragma once
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Bootstrap {

// What the outside services' stand-ins recorded of a run, for the end of a walk: the events each
// analytics service received, the attribution confirmed for the player, the push token registered
// (never shown, only whether it was), and the local notifications the application hands the
// platform when it goes to the background (this sends the world to the background and back).
class OutsideServicesReport {
public:
    static std::vector<std::string> Lines(Engine::World& world);
};

}  // namespace Bootstrap
