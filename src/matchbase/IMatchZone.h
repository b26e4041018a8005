#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Service.h"

namespace Quillory::Match {

// The battle-royale zone as the bots read it; without a zone the centre is the origin and no
// point lies outside.
class IMatchZone : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Match::MatchWorldModule";

    // The zone's current stage centre (where the current stage moves the zone).
    virtual glm::vec3 ZoneCentre() { return glm::vec3(0.0f); }
    // The zone has shrunk past its first stage.
    virtual bool ZonePastFirstStage() { return false; }
    // A point far outside the zone.
    virtual bool IsFarOutside(glm::vec3 /*point*/) { return false; }
};

}  // namespace Quillory::Match
