/*
 * Keeps the door traps of the current world in that world's statics, so each world has its own
 * list and callers get plain pointers to the doors still alive.
 */
#include "matchbase/SceneTrapSystem.h"

#include <algorithm>

#include "matchbase/DoorActiveSceneTrap.h"

namespace Quillory::Match {

std::vector<DoorActiveSceneTrap*> SceneTrapSystem::Doors() {
    std::vector<DoorActiveSceneTrap*> out;
    for (const auto& d : Engine::World::Current().Statics<SceneTrapSystem>().doors) {
        if (auto* p = d.Get()) out.push_back(p);
    }
    return out;
}

void SceneTrapSystem::AddDoor(DoorActiveSceneTrap* door) {
    Engine::World::Current().Statics<SceneTrapSystem>().doors.emplace_back(door);
}

void SceneTrapSystem::RemoveDoor(DoorActiveSceneTrap* door) {
    auto& v = Engine::World::Current().Statics<SceneTrapSystem>().doors;
    // Also drops references whose door is already gone, so dead entries don't pile up.
    v.erase(std::remove_if(v.begin(), v.end(), [door](const auto& r) { return !r.Get() || r.Get() == door; }), v.end());
}

}  // namespace Quillory::Match
