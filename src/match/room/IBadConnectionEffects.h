#pragma once
#include <cstdint>

#include "platform/engine/Service.h"

namespace Quillory::Match {

// What a shown bad-connection level does to the local player's match beyond the window's own
// objects: level 2 blocks the ability button and locks input and shooting, 1 and 0 lift them.
class IBadConnectionEffects : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Match::MatchModule";

    virtual void ApplyLevel(int32_t /*level*/) {}
};

}  // namespace Quillory::Match
