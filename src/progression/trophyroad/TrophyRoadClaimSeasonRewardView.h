#pragma once
#include <functional>
#include <vector>

#include "economy/rewardviews/RewardViewEntry.h"
#include "economy/rewardviews/RewardsView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "progression/trophyroad/TrophyRoadClaimSeasonRewardData.h"
#include "ui/windows/BaseStaticView.h"
#include "ui/windows/IStaticView.h"

namespace Engine {
class ComponentRegistry;
}

namespace Sources::Scripts::TrophyRoad {

// The season rewards window: the rewards the end of the season gave, shown and not claimable.
class TrophyRoadClaimSeasonRewardView : public Engine::Behaviour,
                                        public Quillory::UI::IStaticView<Quillory::TrophyRoadClaimSeasonRewardData> {
public:
    using View = Quillory::UI::BaseStaticView<TrophyRoadClaimSeasonRewardView, Quillory::TrophyRoadClaimSeasonRewardData>;
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Quillory::RewardsView> rewards;
    Engine::Ref<Gui::Button> closeBtn;

    void ShowInternal(const Quillory::TrophyRoadClaimSeasonRewardData& data) override;
    void HideInternal() override;
    const std::vector<Quillory::RewardViewEntryPtr>& Rows() const { return rows_; }

    void Awake() override;
    void OnDestroy() override;

    // One row per given reward: keyed by its threshold, not issued, not locked, not claimable.
    static std::vector<Quillory::RewardViewEntryPtr> RowsOf(const Quillory::TrophyRoadClaimSeasonRewardData& data);

private:
    std::function<void()> onClosed_;
    std::vector<Quillory::RewardViewEntryPtr> rows_;
    Engine::Event<>::Token closeToken_ = 0;
};

}  // namespace Sources::Scripts::TrophyRoad
