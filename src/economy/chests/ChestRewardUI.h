#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "economy/chests/ChestRewardView.h"
#include "economy/rewards/TotalRewardsUI.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "progress/catalog/ItemParams.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

class ChestRewardElementUI;

// The chest opening screen: the chest waits for a tap, opens, issues its rewards one card per tap
// and ends on a summary that the close button dismisses. The rewards are already applied when
// the screen gets them; it changes no items.
class ChestRewardUI : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::GameObject> fistSlideGO;
    Engine::Ref<ChestRewardElementUI> rewardWindow;
    Engine::Ref<Engine::GameObject> totalRewardsWindow;
    Engine::Ref<TotalRewardsUI> totalRewardsUI;
    Engine::Ref<Gui::Label> chestLabel;
    Engine::Ref<Engine::GameObject> tapToOpenLabel;
    Engine::Ref<Engine::GameObject> noResponseObject;

    void Open(int32_t chestId);
    void ShowNoResponse();
    void HideNoResponse();
    void SetRewards(const std::vector<ItemParamsPtr>& rewards, int32_t chestId);
    bool IsOpen() const;
    void ShowNextReward();
    void CloseRewardUI();
    bool InvokeClick(std::string_view method) override;

    // For reports and tests.
    bool Opened() const { return opened_; }
    bool SummaryShown() const;
    int32_t NextIndex() const { return nextIndex_; }
    const std::vector<ItemParamsPtr>& Rewards() const { return rewards_; }
    // "Coins x 35" and the like.
    static std::string Describe(const ItemParamsPtr& item);

    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnChestAppeared();
    void OnIssueReward();
    ChestRewardView* Chest() const;
    void PlayChestStep(ChestViewStep step);
    void IssueNextReward();
    void ShowSummary();

    std::vector<ItemParamsPtr> rewards_;
    int32_t nextIndex_ = 0;
    int32_t chestId_ = 0;
    bool opened_ = false;
    bool issuePending_ = false;
    bool appeared_ = false;
    uint64_t appearedToken_ = 0;
    uint64_t issueToken_ = 0;
};

}  // namespace Quillory
