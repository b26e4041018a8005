/*
 * Hands one registry to each reward view class in turn.
 */
#include "economy/rewardviews/EconomyRewardViewsModule.h"

#include "economy/rewardviews/CatchEndAnimTrigger.h"
#include "economy/rewardviews/ChestSmallRewardElementUI.h"
#include "economy/rewardviews/RewardCell.h"
#include "economy/rewardviews/RewardElementUI.h"
#include "economy/rewardviews/RewardsView.h"
#include "economy/rewardviews/RewardsWrapGrid.h"
#include "economy/rewardviews/RewardsWrapGridRow.h"

namespace Quillory {

// Each class registers its own name and fields; this list only decides which classes take part, so
// a new view of this group needs its line here.
void EconomyRewardViewsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    RewardsView::Register(registry);
    RewardsWrapGrid::Register(registry);
    RewardsWrapGridRow::Register(registry);
    RewardCell::Register(registry);
    RewardElementUI::Register(registry);
    CatchEndAnimTrigger::Register(registry);
    ChestSmallRewardElementUI::Register(registry);
}

}  // namespace Quillory
