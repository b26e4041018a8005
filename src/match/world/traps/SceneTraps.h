#pragma once
#include "matchbase/ISceneTraps.h"

namespace Quillory::Match {

// The scene's traps and closed doors as the bots read them.
class SceneTraps : public ISceneTraps {
  public:
    bool IsSceneTrap(CombatConstructionSystem::IDamageDealer* dealer) override;
    std::vector<std::pair<glm::vec3, glm::vec3>> Doors() override;
};

}  // namespace Quillory::Match
