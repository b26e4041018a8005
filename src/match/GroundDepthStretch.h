#pragma once
#include "match/player/control/IGroundDepthStretch.h"

namespace Quillory::Match {

// The stretch the combat movers use, for the local player's stick.
class GroundDepthStretch : public IGroundDepthStretch {
  public:
    glm::vec3 Stretch(glm::vec3 direction) const override;
};

}  // namespace Quillory::Match
