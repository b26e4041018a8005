#pragma once
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Service.h"

namespace CombatConstructionSystem {
class IDamageDealer;
}

namespace Quillory::Match {

// The scene's traps as the bots read them; without traps no dealer is one and there is no door.
class ISceneTraps : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Match::MatchTrapsModule";

    // The dealer is a scene trap.
    virtual bool IsSceneTrap(CombatConstructionSystem::IDamageDealer* /*dealer*/) { return false; }
    // The scene's door traps: position and facing.
    virtual std::vector<std::pair<glm::vec3, glm::vec3>> Doors() { return {}; }
};

}  // namespace Quillory::Match
