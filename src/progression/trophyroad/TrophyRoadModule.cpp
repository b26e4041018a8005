/*
 * Plugs the trophy road into the rest of the game in two steps. RegisterTypes makes its view, grid
 * and manager classes known to the component registry, so that templates can name them. Wire then
 * fills in hooks owned by other systems (remote config, loader, lobby, analytics, tasks, pop-ups),
 * mostly with pointers to TrophyRoadModel functions. Those systems reach the model through these
 * hooks, and nothing of the model runs during Wire itself.
 */
#include "progression/trophyroad/TrophyRoadModule.h"

#include "core/scene/Loader.h"
#include "economy/chests/LobbyPopupsSequencer.h"
#include "lobby/LobbyController.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/ComponentRegistry.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progression/tasks/GameTaskSources.h"
#include "progression/trophyroad/TrophyRoadClaimSeasonRewardView.h"
#include "progression/trophyroad/TrophyRoadElementView.h"
#include "progression/trophyroad/TrophyRoadEndSeasonView.h"
#include "progression/trophyroad/TrophyRoadManager.h"
#include "progression/trophyroad/TrophyRoadModel.h"
#include "progression/trophyroad/TrophyRoadRewardView.h"
#include "progression/trophyroad/TrophyRoadRewardsBalance.h"
#include "progression/trophyroad/TrophyRoadSeasonsBalance.h"
#include "progression/trophyroad/TrophyRoadView.h"
#include "progression/trophyroad/TrophyRoadWrapGrid.h"

namespace Quillory {

void TrophyRoadModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    using namespace Sources::Scripts::TrophyRoad;
    TrophyRoadManager::Register(registry);
    TrophyRoadView::Register(registry);
    TrophyRoadWrapGrid::Register(registry);
    TrophyRoadElementView::Register(registry);
    TrophyRoadRewardView::Register(registry);
    TrophyRoadEndSeasonView::Register(registry);
    TrophyRoadClaimSeasonRewardView::Register(registry);
}

void TrophyRoadModule::Wire(Engine::World&) {
    using Sources::Scripts::TrophyRoad::TrophyRoadModel;
    // Ties the two remote config rows to the structs that hold their values: the constant track
    // with its leagues, and the dated seasons.
    RemoteConfigs::SetValueType<TrophyRoadRewardsBalance>(RemoteConfigs::Row::TrophyRoadRewards);
    RemoteConfigs::SetValueType<TrophyRoadSeasonsBalance>(RemoteConfigs::Row::TrophyRoadSeasons);
    // Hands over the address of Init without calling it; the loader decides when the model starts.
    Core::Loader::AddManagerInitializer("TrophyRoad", &TrophyRoadModel::Init);
    Lobby::LobbyController::GetLinks().restartTrophyRoadWatcher = &TrophyRoadModel::StartSeasonWatch;
    Analytics::AnalyticsEvents::GetHooks().trophyRoadSeasonDays = &TrophyRoadModel::SeasonDays;
    // The lambda asks the model for the event when it is called, not while Wire runs.
    GameTaskSources::S().trophyRoadRewardClaimed = [] { return &TrophyRoadModel::RewardClaimed(); };
    // The lobby's pop-ups wait while a season's end or its rewards are on screen.
    LobbyPopupsSequencer::GetLinks().trophyRoadViewsShown = [] {
        using namespace Sources::Scripts::TrophyRoad;
        return TrophyRoadEndSeasonView::View::IsShown() || TrophyRoadClaimSeasonRewardView::View::IsShown();
    };
}

}  // namespace Quillory
