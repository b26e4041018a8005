#pragma once
#include <glm/vec3.hpp>

#include "platform/engine/Service.h"

namespace Quillory::Match {

// The match world is stretched along the screen's depth: a ground direction moves as far as the
// stretch carries it. A world without the match module moves unstretched.
class IGroundDepthStretch : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Match::MatchModule";

    virtual glm::vec3 Stretch(glm::vec3 direction) const { return direction; }
};

}  // namespace Quillory::Match
