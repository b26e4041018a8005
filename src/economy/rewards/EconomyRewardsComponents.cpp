/*
 * Registers two of the reward component types; EconomyRewardsModule::RegisterTypes covers the same
 * two and adds TotalRewardsUI.
 */
#include "economy/rewards/EconomyRewardsComponents.h"

#include "economy/rewards/BattleRewardUI.h"
#include "economy/rewards/NewCatObtainerController.h"

namespace Quillory {

void EconomyRewardsComponents::Register(Engine::ComponentRegistry& registry) {
    BattleRewardUI::Register(registry);
    NewCatObtainerController::Register(registry);
}

}  // namespace Quillory
