#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Service.h"

namespace Quillory::Match {

// The pickables' gem throw, and the scatter of the gems a killed player leaves.
class IGemThrower : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Match::MatchPickablesModule";

    // The pickables manager, when it exists: a gem flies from `from` and lands at `to`.
    virtual void ThrowGem(glm::vec3 /*from*/, glm::vec3 /*to*/) {}
    virtual glm::vec2 RandomInsideUnitCircle() { return glm::vec2(0); }
    virtual float RandomRange(float min, float /*max*/) { return min; }
};

}  // namespace Quillory::Match
