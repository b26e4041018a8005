/*
 * Connects the battle pass to the rest of the game. RegisterTypes makes its components known to
 * the registry, while Wire binds the season service into the world, queues creation of the
 * manager, and fills in callbacks that the lobby, battle rewards and analytics call. The reward
 * and analytics callbacks look the manager up on each call, so they can be installed before it
 * exists.
 */
#include "progression/battlepass/BattlePassModule.h"

#include <memory>

#include "core/scene/Loader.h"
#include "economy/rewards/BattleReward.h"
#include "lobby/LobbyController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Services.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progression/battlepass/BattlePassBannerManager.h"
#include "progression/battlepass/BattlePassButton.h"
#include "progression/battlepass/BattlePassContentUi.h"
#include "progression/battlepass/BattlePassContentWrapGrid.h"
#include "progression/battlepass/BattlePassEndSeasonBanner.h"
#include "progression/battlepass/BattlePassManager.h"
#include "progression/battlepass/BattlePassManagerUi.h"
#include "progression/battlepass/BattlePassNotIssuedRewardsBanner.h"
#include "progression/battlepass/BattlePassProgressUi.h"
#include "progression/battlepass/BattlePassPurchasePaidPassBanner.h"
#include "progression/battlepass/BattlePassSeasonService.h"
#include "progression/battlepass/BattlePassStartSeasonBanner.h"

namespace Quillory {

// Each class describes its own fields in its Register; a new battle-pass component needs a line
// here as well.
void BattlePassModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    BattlePassManagerUi::Register(registry);
    BattlePassContentUi::Register(registry);
    BattlePassContentWrapGrid::Register(registry);
    BattlePassProgressUi::Register(registry);
    BattlePassButton::Register(registry);
    BattlePassStartSeasonBanner::Register(registry);
    BattlePassEndSeasonBanner::Register(registry);
    BattlePassNotIssuedRewardsBanner::Register(registry);
    BattlePassPurchasePaidPassBanner::Register(registry);
}

void BattlePassModule::Wire(Engine::World& world) {
    // Bound under the interface type, so a lookup has to ask for IBattlePassSeason, not for the
    // concrete service.
    Engine::Services::Of(world).Bind<IBattlePassSeason>(std::make_shared<BattlePassSeasonService>());
    // The season is chosen once the progress is synchronised and the server time known.
    Core::Loader::AddManagerInitializer("BattlePass", &BattlePassManager::CreateInstance);
    Lobby::LobbyController::GetLinks().rearmBattlePassBanner = &BattlePassBannerManager::CheckBanners;
    // Answers false both before the manager is created and while it has no season.
    BattleReward::GetLinks().hasBattlePassSeason = [] {
        auto* manager = BattlePassManager::Instance();
        return manager && manager->Season();
    };
    // An empty result means no season to report, which keeps it distinct from a real season whose
    // premium flag is false.
    Analytics::AnalyticsEvents::GetHooks().passSeason = []() -> std::optional<Analytics::AnalyticsEvents::PassSeason> {
        auto* manager = BattlePassManager::Instance();
        if (!manager || !manager->Season()) return std::nullopt;
        return Analytics::AnalyticsEvents::PassSeason{manager->SeasonNumber(), manager->HasPremium()};
    };
}

}  // namespace Quillory
