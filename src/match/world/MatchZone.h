#pragma once
#include "matchbase/IMatchZone.h"

namespace Quillory::Match {

// The scene's battle-royale zone, when one is loaded, as the bots read it.
class MatchZone : public IMatchZone {
  public:
    glm::vec3 ZoneCentre() override;
    bool ZonePastFirstStage() override;
    bool IsFarOutside(glm::vec3 point) override;
};

}  // namespace Quillory::Match
