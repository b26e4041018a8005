#pragma once
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

class DoorActiveSceneTrap;

// The scene's door traps, in the order they appeared.
class SceneTrapSystem {
public:
    struct Statics {
        std::vector<Engine::Ref<DoorActiveSceneTrap>> doors;
    };
    static std::vector<DoorActiveSceneTrap*> Doors();
    static void AddDoor(DoorActiveSceneTrap* door);
    static void RemoveDoor(DoorActiveSceneTrap* door);
};

}  // namespace Quillory::Match
