#pragma once
#include "match/scene/IMatchMobs.h"

namespace Quillory::Mobs {

// The map's mob spawner starts its mobs.
class MobsStart : public Match::IMatchMobs {
  public:
    void StartMobs() override;
};

}  // namespace Quillory::Mobs
