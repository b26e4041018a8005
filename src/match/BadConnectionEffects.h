#pragma once
#include "match/room/IBadConnectionEffects.h"

namespace Quillory::Match {

// The bad-connection window's hold on the local player: at level 2 the ability button shows its
// bad-connection picture and the player neither moves nor shoots until the level falls.
class BadConnectionEffects : public IBadConnectionEffects {
  public:
    void ApplyLevel(int32_t level) override;
};

}  // namespace Quillory::Match
