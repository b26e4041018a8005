#include "matchbase/ClosedSceneDoors.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

std::vector<Engine::Component*> ClosedSceneDoors::Doors() {
    std::vector<Engine::Component*> out;
    for (const auto& d : Engine::World::Current().Statics<ClosedSceneDoors>().doors) {
        if (auto* p = d.Get()) out.push_back(p);
    }
    return out;
}

void ClosedSceneDoors::SetClosed(Engine::Component& door, bool closed) {
    auto& v = Engine::World::Current().Statics<ClosedSceneDoors>().doors;
    // A set: gone doors are dropped on the way, and a door is listed once.
    v.erase(std::remove_if(v.begin(), v.end(), [&door](const auto& r) { return !r.Get() || r.Get() == &door; }),
            v.end());
    if (closed) v.emplace_back(&door);
}

}  // namespace Quillory::Match
