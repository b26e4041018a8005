/*
 * Links a list of rewards, the wrap grid that shows it and the listeners for claims. The
 * registered references supply the panel, scroll view, grid and base row, and SetRewards supplies
 * the entries. Each granted claim is reported through one event that outside code joins and leaves
 * by token.
 */
#pragma once
#include <vector>

#include "economy/rewardviews/RewardViewEntry.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "progress/catalog/ItemObtainSource.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

class RewardCell;
class RewardsWrapGrid;
class RewardsWrapGridRow;

// A scrolling grid of rewards that the player claims by tapping them; a claimed reward is given
// with the view's obtain source and marked issued.
class RewardsView : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    ItemObtainSource _itemObtainSource = ItemObtainSource::None;
    Engine::Ref<Gui::Panel> _scrollPanel;
    Engine::Ref<Gui::ScrollView> _scrollView;
    Engine::Ref<RewardsWrapGrid> wrapGrid;
    // Splits the entries into rows; without it or the grid, SetRewards logs an error and leaves
    // the content as it was.
    Engine::Ref<RewardsWrapGridRow> wrapGridBaseRow;

    using ClaimedEvent = Engine::Event<const RewardViewEntryPtr&>;
    // The returned token is the caller's means to end the subscription through
    // RemoveRewardClaimedHandler.
    ClaimedEvent::Token AddRewardClaimedHandler(std::function<void(const RewardViewEntryPtr&)> handler) {
        return rewardClaimed_.Add(std::move(handler)).Detach();
    }
    void RemoveRewardClaimedHandler(ClaimedEvent::Token token) { rewardClaimed_.Remove(token); }

    void SetRewards(const std::vector<RewardViewEntryPtr>& entries, bool readOnly);
    static bool IsClaimable(const RewardViewEntryPtr& entry);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCellClicked(RewardCell* cell);

    ClaimedEvent rewardClaimed_;
    uint64_t cellClickedToken_ = 0;
};

}  // namespace Quillory
