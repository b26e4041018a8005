/*
 * Draws one task row and plays its indications. Bind stores the entry and redraws the row from its
 * task: text, icon, progress, rewards, state marks and, last, the replacement controls, which
 * BindRefresh can also redraw alone. Taps come in by method name through InvokeClick and go out as
 * events carrying the row. The ends of the reward and unlock indications reach the row's
 * subscribers through copies of its events made in Awake.
 */
#include "progression/tasks/ui/GameTaskItemView.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "progress/catalog/ItemType.h"
#include "progress/inventory/InventoryManager.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskActionSettings.h"
#include "progression/tasks/GameTasksManager.h"
#include "ui/items/ItemView.h"

namespace Quillory {

namespace {
// An unset reference is skipped, so a row template can leave out parts that are switched through
// here.
void SetOn(const Engine::Ref<Engine::GameObject>& ref, bool on) {
    if (auto* go = ref.Get()) go->SetActive(on);
}
// Id 12 with count 3 gives 12x3; a null reward gives an empty text.
std::string RewardText(const ItemParamsPtr& item) {
    return item ? std::to_string(item->Id()) + "x" + std::to_string(item->Count()) : std::string();
}
// The handlers the row's event holds now: those added later are not called by the indication.
Engine::Connection HandOver(UI::IndicationStepGroup* indication, const Engine::Event<>& done) {
    if (!indication) return {};
    // The lambda owns a copy of the event, and mutable lets Raise be called on that copy, which
    // would otherwise be const.
    return indication->Completed.Add([snapshot = done]() mutable { snapshot.Raise(); });
}
// The slot's picture of the reward, where the slot carries an item view.
void ShowItem(const Engine::Ref<Engine::GameObject>& slot, const ItemParamsPtr& item) {
    auto* go = slot.Get();
    // A null item leaves the previous picture in the view; Bind hides the slot in that case.
    auto* view = go && item ? go->GetComponent<ItemView>() : nullptr;
    if (view) view->SetItem(item);
}
void ResetToStart(UI::IndicationStepAbstract* indication) {
    if (indication) indication->ResetState();
}
}  // namespace

void GameTaskItemView::Awake() {
    rewardTakenDone_ = HandOver(rewardTakenIndication.Get(), RewardTakenIndicationDone);
    unlockDone_ = HandOver(unlockIndication.Get(), UnlockIndicationDone);
}

void GameTaskItemView::PlayRewardTaken() {
    if (auto* indication = rewardTakenIndication.Get()) {
        // Rewound first, so a second play starts from the beginning.
        indication->ResetState();
        indication->Play();
    }
}

void GameTaskItemView::PlayUnlock() {
    if (auto* indication = unlockIndication.Get()) {
        indication->ResetState();
        indication->Play();
    }
}

void GameTaskItemView::PlayHideNew() {
    // No rewind here: Bind does it whenever it shows the new mark.
    if (auto* indication = hideNewIndication.Get()) indication->Play();
}

void GameTaskItemView::BindIcon(const GameTask& task) {
    auto show = [](Gui::UITexture* sprite, bool on) {
        if (sprite) sprite->gameObject()->SetActive(on);
    };
    // Both pictures go off first, so a row bound again does not keep the last task's picture
    // beside the new one.
    show(_questTexture.Get(), false);
    show(_questDefaultTexture.Get(), false);
    const auto& settings = task.ActionSettings();
    // A positive ItemIndex wins over IndexCat: 0 and 7 look up item 7. If neither is positive,
    // nothing is looked up and the default picture is used.
    const int32_t id = settings.ItemIndex() > 0 ? settings.ItemIndex() : settings.IndexCat();
    std::shared_ptr<InventoryItem> cat = id > 0 ? InventoryManager::Instance().Find(ItemParams::Create(id)) : nullptr;
    // Other item types, a failed lookup and a row without the picture slot all fall back to the
    // default picture.
    if (cat && cat->Type() == ItemType::Cat && _questTexture) {
        _questTexture->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{cat->Icon(), 0, 0}));
        show(_questTexture.Get(), true);
    } else {
        show(_questDefaultTexture.Get(), true);
    }
}

std::string GameTaskItemView::TaskKey() const { return Task() ? Task()->Key() : std::string(); }

void GameTaskItemView::Bind(std::optional<GameTaskEntry> entry) {
    entry_ = std::move(entry);
    GameTask* task = Task();
    // The old drawing stays, but entry_ is already replaced, so the row now reports no task.
    if (!task) return;
    if (auto* label = _discriptionLabel.Get()) label->SetText(task->Description());
    BindIcon(*task);
    if (_progressBar) {
        const bool completed = task->IsCompleted();
        // The bar gives way to the completed mark only where the row has one; otherwise a
        // completed task keeps its bar and count.
        if (_completedUi && completed) {
            _progressBar->gameObject()->SetActive(false);
            SetOn(_completedUi, true);
        } else {
            SetOn(_completedUi, false);
            _progressBar->gameObject()->SetActive(true);
            const int32_t needed = task->NeededCount();
            // 5 points of 20 give 0.25; the casts keep the fraction that integer division would
            // drop. A needed count of zero or less gives an empty bar instead of a division by
            // zero.
            _progressBar->SetValue(needed > 0 ? static_cast<float>(task->Points()) / static_cast<float>(needed) : 0.0f);
            if (auto* label = _progressLabel.Get()) {
                label->SetText(std::to_string(task->Points()) + "/" + std::to_string(needed));
            }
        }
    }
    const auto& rewards = task->Rewards();
    if (rewards.empty()) {
        // Only the container is switched; the reward slots keep their last contents until a task
        // with rewards is bound.
        SetOn(_rewardsContainer, false);
    } else {
        SetOn(_rewardsContainer, true);
        SetOn(_generalReward, rewards[0] != nullptr);
        ShowItem(_generalReward, rewards[0]);
        if (auto* label = _generalRewardLabel.Get()) label->SetText(RewardText(rewards[0]));
        // The list may be shorter than two or hold a null entry, so both are checked before
        // rewards[1] is used.
        const bool second = rewards.size() > 1 && rewards[1];
        SetOn(_additionalReward, second);
        if (second) ShowItem(_additionalReward, rewards[1]);
        if (auto* label = _additionalRewardLabel.Get()) label->SetText(second ? RewardText(rewards[1]) : std::string());
        SetOn(_rewardsBoxCollider, task->CanTakeReward());
        // These two marks exclude each other: a completed task shows one of them by whether its
        // reward is taken, and an unfinished task shows neither.
        SetOn(_availableRewardContainer, task->IsCompleted() && !task->IsRewarded());
        SetOn(_takenRewardContainer, task->IsCompleted() && task->IsRewarded());
    }
    auto* manager = GameTasksManager::Instance();
    const bool isNew = manager && manager->IsNew(task->Key());
    SetOn(_newContainer, isNew);
    // PlayHideNew does not rewind, so the mark is put back to its starting look here.
    if (isNew && _newContainer) ResetToStart(hideNewIndication.Get());
    SetOn(_takeContainer, task->CanTakeReward());
    // Each state other than Available counts as closed, None included.
    const bool closed = State() != GameTaskEntryState::Available;
    SetOn(_closeContainer, closed);
    if (closed) ResetToStart(unlockIndication.Get());  // the locked look, ready for PlayUnlock
    SetOn(_easyContainer, task->Complexity() == GameTaskComplexity::Easy);
    SetOn(_normalContainer, task->Complexity() == GameTaskComplexity::Normal);
    SetOn(_hardContainer, task->Complexity() == GameTaskComplexity::Hard);
    BindRefresh();
}

void GameTaskItemView::BindRefresh() {
    GameTask* task = Task();
    const bool offer = task && task->Type() == GameTaskType::Daily && !task->IsCompleted();
    SetOn(_refreshContainer, offer);
    if (!offer) return;
    auto* manager = GameTasksManager::Instance();
    const auto price = manager ? manager->DailyRefreshPrice() : nullptr;
    // A null price, which is also the result without a manager, shows the plain button; otherwise
    // the priced one takes its place.
    SetOn(_simpleRefreshButton, price == nullptr);
    SetOn(_spendCurrencyButton, price != nullptr);
    if (auto* label = _spendCurrencyLabel.Get(); label && price) label->SetText(std::to_string(price->Count()));
}

bool GameTaskItemView::InvokeClick(std::string_view method) {
    if (method == "U_GiveRewards") U_GiveRewards();
    else if (method == "U_RefreshTask") U_RefreshTask();
    else return false;
    return true;
}

void GameTaskItemView::Register(Engine::ComponentRegistry& registry) {
    using V = GameTaskItemView;
    registry.Register<V>("GameTaskItemView")
        .Reference("_widget", &V::_widget)
        .Reference("_questTexture", &V::_questTexture)
        .Reference("_questDefaultTexture", &V::_questDefaultTexture)
        .Reference("_discriptionLabel", &V::_discriptionLabel)
        .Reference("_progressBar", &V::_progressBar)
        .Reference("_progressLabel", &V::_progressLabel)
        .Reference("_completedUi", &V::_completedUi)
        .Reference("_rewardsContainer", &V::_rewardsContainer)
        .Reference("_rewardsBoxCollider", &V::_rewardsBoxCollider)
        .Reference("_generalReward", &V::_generalReward)
        .Reference("_generalRewardLabel", &V::_generalRewardLabel)
        .Reference("_additionalReward", &V::_additionalReward)
        .Reference("_additionalRewardLabel", &V::_additionalRewardLabel)
        .Reference("_availableRewardContainer", &V::_availableRewardContainer)
        .Reference("_takenRewardContainer", &V::_takenRewardContainer)
        .Reference("_easyContainer", &V::_easyContainer)
        .Reference("_normalContainer", &V::_normalContainer)
        .Reference("_hardContainer", &V::_hardContainer)
        .Reference("_closeContainer", &V::_closeContainer)
        .Reference("_newContainer", &V::_newContainer)
        .Reference("_takeContainer", &V::_takeContainer)
        .Reference("_refreshContainer", &V::_refreshContainer)
        .Reference("_simpleRefreshButton", &V::_simpleRefreshButton)
        .Reference("_spendCurrencyButton", &V::_spendCurrencyButton)
        .Reference("_spendCurrencyLabel", &V::_spendCurrencyLabel)
        .Reference("hideNewIndication", &V::hideNewIndication)
        .Reference("rewardTakenIndication", &V::rewardTakenIndication)
        .Reference("unlockIndication", &V::unlockIndication);
}

}  // namespace Quillory
