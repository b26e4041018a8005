#pragma once
#include "platform/engine/Service.h"

namespace Quillory::Match {

// The match's random source.
class IRandomDraw : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Match::MatchModule";

    // A uniform draw in [0, 1).
    virtual float Random01() { return 0.0f; }
};

}  // namespace Quillory::Match
