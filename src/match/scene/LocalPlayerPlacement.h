#pragma once
#include "match/scene/ILocalPlayerPlacement.h"

namespace Quillory::Match {

// The match scene's own placement: the controller creates the player and the camera, and a
// reconnected player's camera snaps to it.
class LocalPlayerPlacement : public ILocalPlayerPlacement {
  public:
    void SnapCamera() override;
};

}  // namespace Quillory::Match
