#pragma once
#include "match/scene/IMatchBots.h"

namespace BotAI {

// The match rules' bot request, addressed to this client: the bots manager spawns them.
class BotSpawnService : public Quillory::Match::IMatchBots {
  public:
    void SpawnBots(int32_t count, const std::vector<int32_t>& values) override;
};

}  // namespace BotAI
