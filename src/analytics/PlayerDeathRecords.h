#pragma once
#include "match/player/entity/IPlayerDeathRecords.h"

namespace Quillory::Analytics {

// The local player's kills and deaths, counted by the in-battle analytics.
class PlayerDeathRecords : public Match::IPlayerDeathRecords {
  public:
    void CountLocalKill() override;
    void CountDeath(Match::DeathSource source) override;
};

}  // namespace Quillory::Analytics
