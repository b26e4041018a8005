#include "match/world/traps/SceneTraps.h"

#include "match/world/traps/BaseSceneTrap.h"
#include "match/world/traps/DoorActiveSceneTrap.h"
#include "match/world/traps/SceneTrapSystem.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

bool SceneTraps::IsSceneTrap(CombatConstructionSystem::IDamageDealer* dealer) {
    return dynamic_cast<BaseSceneTrap*>(dealer) != nullptr;
}

// The zone escape's doors: the scene's closed door traps, with the way each faces.
std::vector<std::pair<glm::vec3, glm::vec3>> SceneTraps::Doors() {
    std::vector<std::pair<glm::vec3, glm::vec3>> doors;
    for (DoorActiveSceneTrap* door : SceneTrapSystem::Doors()) {
        if (Engine::Transform* t = door ? door->mainTransform() : nullptr) doors.emplace_back(t->position(), t->forward());
    }
    return doors;
}

}  // namespace Quillory::Match
