/*
 * Passes spawn requests unchanged to the bots manager, which is looked up on each call.
 */
#include "bots/BotSpawnService.h"

#include "bots/InGameBotsManager.h"

namespace BotAI {

void BotSpawnService::SpawnBots(int32_t count, const std::vector<int32_t>& values) {
    InGameBotsManager::EnsureInstance().SpawnBots(count, values);
}

}  // namespace BotAI
