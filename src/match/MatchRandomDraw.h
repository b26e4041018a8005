#pragma once
#include "matchbase/IRandomDraw.h"

namespace Quillory::Match {

// The match's draws from the client's shared random source.
class MatchRandomDraw : public IRandomDraw {
  public:
    float Random01() override;
};

}  // namespace Quillory::Match
