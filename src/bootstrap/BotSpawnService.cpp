/*
 * Passes a request for bots on, unchanged, to the bots manager that EnsureInstance supplies.
 */
#include "bootstrap/BotSpawnService.h"

#include "bots/InGameBotsManager.h"

namespace Bootstrap {

void BotSpawnService::SpawnBots(int32_t count, const std::vector<int32_t>& values) {
    BotAI::InGameBotsManager::EnsureInstance().SpawnBots(count, values);
}

}  // namespace Bootstrap
