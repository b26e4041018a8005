/*
 * Drives the chest screen from taps and from two chest events, one saying that the chest has
 * appeared and one that a reward is due. Open must come before SetRewards, because it clears the
 * reward list and subscribes to the events that the chest model raises. Each tap goes to
 * ShowNextReward, which opens the chest, cuts a running animation short, asks for the next card or
 * shows the summary. Cards are not started by the tap itself but by OnIssueReward, once the chest
 * step reaches that point. The next index and the pending flag tie the two together.
 */
#include "economy/chests/ChestRewardUI.h"

#include <string>

#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "economy/chests/ChestRewardElementUI.h"
#include "economy/chests/ChestRewardsViewer.h"
#include "economy/chests/ChestsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/InventoryItem.h"

namespace Quillory {

namespace {

void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

}  // namespace

// Falls back to plain ids when the inventory does not know the item or its owner, and an owner of
// 0 means none. Item 7 with count 3 and owner 12, both unknown, gives "7 of 12 x 3".
std::string ChestRewardUI::Describe(const ItemParamsPtr& item) {
    if (!item) return "?";
    auto defined = InventoryManager::Instance().GetById(item->Id());
    std::string name = defined ? defined->Name() : std::to_string(item->Id());
    if (item->Owner() != 0) {
        auto owner = InventoryManager::Instance().GetById(item->Owner());
        name += " of " + (owner ? owner->Name() : std::to_string(item->Owner()));
    }
    return name + " x " + std::to_string(item->Count());
}

void ChestRewardUI::Open(int32_t chestId) {
    Show(container, true);
    opened_ = false;
    chestId_ = chestId;
    if (auto* label = chestLabel.Get()) {
        auto chest = InventoryManager::Instance().GetById(chestId);
        label->SetText(chest ? chest->LocalizedName() : std::string());
        // The name stays hidden until the chest has appeared, together with the tap prompt.
        label->gameObject()->SetActive(false);
    }
    Show(tapToOpenLabel, false);
    Show(fistSlideGO, true);
    Show(totalRewardsWindow, false);
    if (auto* w = rewardWindow.Get()) w->gameObject()->SetActive(false);
    Subscribe();
    appeared_ = false;
    // Rewards left from the previous chest must go, or a tap before SetRewards could issue them
    // again.
    rewards_.clear();
    nextIndex_ = 0;
    issuePending_ = false;
    Show(noResponseObject, false);
}

void ChestRewardUI::Subscribe() {
    // The screen can be opened many times, and a second set of handlers would issue two rewards
    // for one event.
    Unsubscribe();
    appearedToken_ = ChestRewardView::ChestAppearedEvent().Add([this] { OnChestAppeared(); }).Detach();
    issueToken_ = ChestRewardView::IssueRewardEvent().Add([this] { OnIssueReward(); }).Detach();
}

void ChestRewardUI::Unsubscribe() {
    if (appearedToken_ != 0) ChestRewardView::ChestAppearedEvent().Remove(appearedToken_);
    if (issueToken_ != 0) ChestRewardView::IssueRewardEvent().Remove(issueToken_);
    appearedToken_ = issueToken_ = 0;
}

void ChestRewardUI::OnDestroy() { Unsubscribe(); }

void ChestRewardUI::OnChestAppeared() {
    // The event and SetRewards can both report the same chest; only the first report after Open
    // counts, so the prompt does not come back once a tap has hidden it.
    if (appeared_) return;
    appeared_ = true;
    Show(tapToOpenLabel, true);
    if (auto* label = chestLabel.Get()) label->gameObject()->SetActive(true);
}

void ChestRewardUI::OnIssueReward() {
    IssueNextReward();
    issuePending_ = false;
}

ChestRewardView* ChestRewardUI::Chest() const {
    auto* viewer = ChestRewardsViewer::Instance();
    return viewer ? viewer->CurrentView() : nullptr;
}

void ChestRewardUI::PlayChestStep(ChestViewStep step) {
    // Set before the step plays, because the reward may be issued during the call and its handler
    // clears the flag. Set afterwards, the flag would stay on and the next interrupting tap would
    // issue an extra card.
    issuePending_ = true;
    if (ChestRewardView* chest = Chest()) {
        chest->PlayStep(step);
        return;
    }
    // No chest model: the reward is due at once.
    OnIssueReward();
}

void ChestRewardUI::ShowNoResponse() { Show(noResponseObject, true); }
void ChestRewardUI::HideNoResponse() { Show(noResponseObject, false); }

void ChestRewardUI::SetRewards(const std::vector<ItemParamsPtr>& rewards, int32_t chestId) {
    nextIndex_ = 0;
    rewards_ = rewards;
    bool shown = false;
    if (auto* viewer = ChestRewardsViewer::Instance()) {
        shown = viewer->ShowChest(chestId);
    } else {
        // Without a viewer no model can be shown; this branch only logs when the chest has no
        // model name or its prefab does not exist.
        const char* model = ChestRewardsViewer::ModelName(chestId);
        if (!model || !Engine::Resources::Current().Exists(std::string("Prefabs/Chest/") + model)) {
            Engine::Debug::LogError("Chest " + std::to_string(chestId) + " not found!");
        }
    }
    // Without a model nothing would say that the chest has appeared: the prompt shows at once.
    if (!shown) OnChestAppeared();
}

bool ChestRewardUI::IsOpen() const {
    // A hidden parent counts as closed too, whereas SummaryShown looks only at the window's own
    // flag.
    const auto* c = container.Get();
    return c && c->activeInHierarchy();
}

bool ChestRewardUI::SummaryShown() const {
    const auto* s = totalRewardsWindow.Get();
    return s && s->activeSelf();
}

void ChestRewardUI::ShowNextReward() {
    auto* card = rewardWindow.Get();
    ChestRewardView* chest = Chest();
    // The first tap only opens the chest, and its first reward arrives through the issue event.
    // Three rewards that each play to their end therefore take three taps, and the fourth brings
    // the summary.
    if (!opened_) {
        opened_ = true;
        Show(tapToOpenLabel, false);
        if (auto* label = chestLabel.Get()) label->gameObject()->SetActive(false);
        if (auto* sounds = Sound::InLobbyInterfaceSoundsController::Instance()) sounds->PlayChestOpen();
        PlayChestStep(ChestViewStep::Open);
        return;
    }
    // While the chest or the card is still moving, a tap only finishes what is on screen; moving
    // on takes another tap.
    if ((chest && chest->IsOpening()) || (card && card->IsAnimating())) {
        Engine::Debug::Log("Open/Reopen interupted!");
        // A tap never loses a reward: the pending one is issued before the skip.
        if (issuePending_) OnIssueReward();
        if (chest) chest->CompleteCurrentStep();
        // Comes after the pending issue, so a card started just now is brought to its end by the
        // same tap.
        if (card) card->Skip();
        return;
    }
    // With no rewards set, a tap on an opened chest does nothing and no summary appears.
    if (rewards_.empty()) return;
    if (nextIndex_ < static_cast<int32_t>(rewards_.size())) {
        PlayChestStep(ChestViewStep::Reopen);
        return;
    }
    // Further taps must not build the summary again.
    if (SummaryShown()) return;
    Show(fistSlideGO, false);
    ShowSummary();
}

void ChestRewardUI::IssueNextReward() {
    if (nextIndex_ >= static_cast<int32_t>(rewards_.size())) return;
    // Counts the cards after this one: of three rewards the first shows 2 and the last shows 0.
    // The index moves on even when there is no card window, so the summary is still reached.
    const int32_t remaining = static_cast<int32_t>(rewards_.size()) - nextIndex_ - 1;
    if (auto* card = rewardWindow.Get()) {
        card->gameObject()->SetActive(true);
        card->StartCard(rewards_[static_cast<size_t>(nextIndex_)], remaining);
    }
    ++nextIndex_;
}

void ChestRewardUI::ShowSummary() {
    if (auto* card = rewardWindow.Get()) {
        // These parts are switched off one by one as well as the window, so they do not return
        // merely because the window is activated again; StartCard turns on those it needs.
        if (auto* u = card->unknownRewardObject.Get()) u->SetActive(false);
        if (auto* r = card->rewardContainer.Get()) r->SetActive(false);
        if (auto* c = card->itemsRemainingContainer.Get()) c->SetActive(false);
        card->gameObject()->SetActive(false);
    }
    Show(totalRewardsWindow, true);
    if (auto* summary = totalRewardsUI.Get()) {
        std::vector<std::shared_ptr<InventoryItem>> items;
        auto& inventory = InventoryManager::Instance();
        for (const auto& reward : rewards_) {
            // Null rewards and those the inventory cannot build are left out of the summary.
            if (auto item = reward ? inventory.CreateItem(*reward) : nullptr) items.push_back(std::move(item));
        }
        summary->Show(items);
    }
}

void ChestRewardUI::CloseRewardUI() {
    Show(container, false);
    // Told last, so that IsOpen is already false if the manager asks.
    if (auto* manager = ChestsManager::Instance()) manager->OnChestScreenClosed();
}

// Method names arrive as text and must match exactly; false tells the caller that the click was
// not handled here.
bool ChestRewardUI::InvokeClick(std::string_view method) {
    if (method == "ShowNextReward") {
        ShowNextReward();
        return true;
    }
    if (method == "CloseRewardUI") {
        CloseRewardUI();
        return true;
    }
    return false;
}

void ChestRewardUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ChestRewardUI>("ChestRewardUI")
        .Reference("container", &ChestRewardUI::container)
        .Reference("fistSlideGO", &ChestRewardUI::fistSlideGO)
        .Reference("rewardWindow", &ChestRewardUI::rewardWindow)
        .Reference("totalRewardsWindow", &ChestRewardUI::totalRewardsWindow)
        .Reference("totalRewardsUI", &ChestRewardUI::totalRewardsUI)
        .Reference("chestLabel", &ChestRewardUI::chestLabel)
        .Reference("tapToOpenLabel", &ChestRewardUI::tapToOpenLabel)
        .Reference("noResponseObject", &ChestRewardUI::noResponseObject);
}

}  // namespace Quillory
