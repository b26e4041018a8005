#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Service.h"

namespace Quillory::Match {

// The bots the match rules ask this client for.
class IMatchBots : public Engine::Service {
  public:
    static constexpr const char* kProvider = "BotAI::BotsModule";

    virtual void SpawnBots(int32_t /*count*/, const std::vector<int32_t>& /*values*/) {}
};

}  // namespace Quillory::Match
