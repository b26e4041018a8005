/*
 * Declares a list item that is rebound to different rewards during its life, so its state falls in
 * two groups. The click handlers belong to the view and last from Awake to OnDestroy. The reward
 * and its change token belong to the current binding and are replaced together by UpdateContent.
 */
#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "progression/trophyroad/TrophyRoadRewardView.h"
#include "ui/DynamicWrapGridItem.h"

namespace Engine {
class ComponentRegistry;
}

namespace Sources::Scripts::TrophyRoad {

// A forward declaration is enough here, as the header only names the type through shared_ptr and
// references.
class TrophyRoadReward;

// One step of the road's list: its threshold, league, progress line, the current-trophies marker
// and the reward with its claim buttons.
class TrophyRoadElementView : public Quillory::UI::DynamicWrapGridItem<std::shared_ptr<TrophyRoadReward>> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> trophiesLabel;
    // All are enabled or disabled together, when the threshold is reached and the reward not yet
    // taken.
    std::vector<Engine::Ref<Gui::Button>> claimBtns;
    // One of the two reward views is active per binding: the big one for a cat, the small one for
    // anything else.
    Engine::Ref<TrophyRoadRewardView> smallRewardView;
    Engine::Ref<TrophyRoadRewardView> bigRewardView;
    Engine::Ref<Engine::GameObject> bigRewardTrophiesBG;
    Engine::Ref<Engine::GameObject> smallRewardTrophiesBG;
    Engine::Ref<Engine::GameObject> leagueObject;
    Engine::Ref<Gui::Sprite> leagueSprite;
    Engine::Ref<Engine::GameObject> nextRewardLabel;
    // Each bar gets the same fill value.
    std::vector<Engine::Ref<Gui::ProgressBar>> progressBars;
    Engine::Ref<Engine::GameObject> progressTopPlugObj;
    Engine::Ref<Engine::GameObject> currentTrophiesObject;
    Engine::Ref<Gui::Label> currentLeagueLabel;
    Engine::Ref<Gui::Label> currentTrophiesLabel;
    Engine::Ref<Gui::Widget> contentWidget;
    // Supplies the marker's x at any count, and its whole position below one trophy.
    Engine::Ref<Engine::GameObject> zeroBotPos;  // a position

    void Awake() override;
    void OnDestroy() override;
    void UpdateContent(const std::shared_ptr<TrophyRoadReward>& reward) override;
    // Every claim button's action.
    void ClaimReward();

    const std::shared_ptr<TrophyRoadReward>& Reward() const { return reward_; }

private:
    void Unsubscribe();
    TrophyRoadRewardView* ShownRewardView() const;

    // Shared ownership keeps the reward alive while bound, so its change event can still be
    // reached to unsubscribe.
    std::shared_ptr<TrophyRoadReward> reward_;
    Engine::Event<>::Token changedToken_ = 0;
    std::vector<std::pair<Engine::Ref<Gui::Button>, Engine::Event<>::Token>> clickTokens_;
};

}  // namespace Sources::Scripts::TrophyRoad
