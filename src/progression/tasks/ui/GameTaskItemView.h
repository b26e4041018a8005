/*
 * Keeps the scene references of one task row, the entry it was last bound to and the connections
 * to its indications. What the row tells about its task is read from that entry, so an unbound row
 * answers with a null task, an empty key or the None state. Each tap event carries the row itself,
 * which lets one handler serve a whole list and ask the row for its task.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/Widget.h"
#include "progression/tasks/GameTaskEntry.h"
#include "ui/indication/IndicationStepAbstract.h"
#include "ui/indication/IndicationStepGroup.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

class GameTask;

// One row of a task window: redrawn from its task at every bind, reporting taps to its window.
class GameTaskItemView : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Widget> _widget;
    Engine::Ref<Gui::UITexture> _questTexture;
    Engine::Ref<Gui::UITexture> _questDefaultTexture;
    Engine::Ref<Gui::Label> _discriptionLabel;
    Engine::Ref<Gui::ProgressBar> _progressBar;
    Engine::Ref<Gui::Label> _progressLabel;
    // Optional: without it a completed task keeps its progress bar.
    Engine::Ref<Engine::GameObject> _completedUi;
    Engine::Ref<Engine::GameObject> _rewardsContainer;
    Engine::Ref<Engine::GameObject> _rewardsBoxCollider;
    Engine::Ref<Engine::GameObject> _generalReward;
    Engine::Ref<Gui::Label> _generalRewardLabel;
    Engine::Ref<Engine::GameObject> _additionalReward;
    Engine::Ref<Gui::Label> _additionalRewardLabel;
    Engine::Ref<Engine::GameObject> _availableRewardContainer;
    Engine::Ref<Engine::GameObject> _takenRewardContainer;
    // Bind turns on at most one of these, by the task's complexity.
    Engine::Ref<Engine::GameObject> _easyContainer, _normalContainer, _hardContainer;
    Engine::Ref<Engine::GameObject> _closeContainer;
    Engine::Ref<Engine::GameObject> _newContainer;
    Engine::Ref<Engine::GameObject> _takeContainer;
    Engine::Ref<Engine::GameObject> _refreshContainer;
    // Offered when the replacement has no price; _spendCurrencyButton stands in for it when there
    // is one.
    Engine::Ref<Engine::GameObject> _simpleRefreshButton;
    Engine::Ref<Engine::GameObject> _spendCurrencyButton;
    Engine::Ref<Gui::Label> _spendCurrencyLabel;
    // A plain step, as the row does not listen for its end; the two groups below report theirs.
    Engine::Ref<UI::IndicationStepAbstract> hideNewIndication;
    Engine::Ref<UI::IndicationStepGroup> rewardTakenIndication;
    Engine::Ref<UI::IndicationStepGroup> unlockIndication;

    Engine::Event<GameTaskItemView*> GiveRewardsClicked;
    Engine::Event<GameTaskItemView*> RefreshClicked;
    // Handed to the indications at the row's first activation: subscribe before activating.
    Engine::Event<> RewardTakenIndicationDone;
    Engine::Event<> UnlockIndicationDone;

    void Awake() override;

    // An empty entry unbinds the row without redrawing it.
    void Bind(std::optional<GameTaskEntry> entry);
    // The replacement controls alone (a completed daily task offers none).
    void BindRefresh();
    std::string TaskKey() const;
    // The pointer is kept alive by the entry, which the next Bind replaces; a caller that needs
    // the task for longer takes SharedTask.
    GameTask* Task() const { return entry_ ? entry_->Task.get() : nullptr; }
    std::shared_ptr<GameTask> SharedTask() const { return entry_ ? entry_->Task : nullptr; }
    GameTaskEntryState State() const { return entry_ ? entry_->State : GameTaskEntryState::None; }

    void U_GiveRewards() { GiveRewardsClicked.Raise(this); }
    void U_RefreshTask() { RefreshClicked.Raise(this); }
    bool InvokeClick(std::string_view method) override;

    void PlayRewardTaken();
    void PlayUnlock();
    void PlayHideNew();

private:
    void BindIcon(const GameTask& task);

    std::optional<GameTaskEntry> entry_;
    // Made in Awake and held by the row, one for each indication whose end is passed on.
    Engine::Connection rewardTakenDone_, unlockDone_;
};

}  // namespace Quillory
