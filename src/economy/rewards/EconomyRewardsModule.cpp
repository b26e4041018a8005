#include "economy/rewards/EconomyRewardsModule.h"

#include "economy/rewards/BattleRewardUI.h"
#include "economy/rewards/NewCatObtainerController.h"
#include "economy/rewards/TotalRewardsUI.h"

namespace Quillory {

void EconomyRewardsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    BattleRewardUI::Register(registry);
    NewCatObtainerController::Register(registry);
    TotalRewardsUI::Register(registry);
}

}  // namespace Quillory
