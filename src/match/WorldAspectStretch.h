#pragma once
#include "match/player/control/IWorldAspectStretch.h"

namespace Quillory::Match {

// The stretch the combat movers use, for the local player's stick.
class WorldAspectStretch : public IWorldAspectStretch {
  public:
    glm::vec3 Stretch(glm::vec3 direction) const override;
};

}  // namespace Quillory::Match
