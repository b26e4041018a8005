#include "economy/chests/ChestRewardUI.h"

#include <string>

#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "economy/chests/ChestRewardElementUI.h"
#include "economy/chests/ChestsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "progress/inventory/InventoryManager.h"

namespace Quillory {

namespace {

void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

// The model of each chest kind: the lobby chests use those of the small and big chest.
const char* ModelName(int32_t chestId) {
    switch (static_cast<ChestItemKind>(chestId)) {
        case ChestItemKind::SmallChest:
        case ChestItemKind::SmallLobbyChest: return "SmallChest";
        case ChestItemKind::BigChest:
        case ChestItemKind::BigLobbyChest: return "BigChest";
        case ChestItemKind::MegaChest: return "MegaChest";
    }
    return nullptr;
}

}  // namespace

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
        label->gameObject()->SetActive(false);
    }
    Show(tapToOpenLabel, false);
    Show(fistSlideGO, true);
    Show(totalRewardsWindow, false);
    if (auto* w = rewardWindow.Get()) w->gameObject()->SetActive(false);
    rewards_.clear();
    nextIndex_ = 0;
    issuePending_ = false;
    Show(noResponseObject, false);
}

void ChestRewardUI::ShowNoResponse() { Show(noResponseObject, true); }
void ChestRewardUI::HideNoResponse() { Show(noResponseObject, false); }

void ChestRewardUI::SetRewards(const std::vector<ItemParamsPtr>& rewards, int32_t chestId) {
    nextIndex_ = 0;
    rewards_ = rewards;
    const char* model = ModelName(chestId);
    const std::string path = std::string("Prefabs/Chest/") + (model ? model : "MegaChest");
    if (!Engine::Resources::Current().Exists(path)) {
        Engine::Debug::LogError("Chest " + std::to_string(chestId) + " not found!");
    }
    // The model's entrance is not played: the chest has appeared.
    Show(tapToOpenLabel, true);
    if (auto* label = chestLabel.Get()) label->gameObject()->SetActive(true);
}

bool ChestRewardUI::IsOpen() const {
    const auto* c = container.Get();
    return c && c->activeInHierarchy();
}

bool ChestRewardUI::SummaryShown() const {
    const auto* s = totalRewardsWindow.Get();
    return s && s->activeSelf();
}

void ChestRewardUI::ShowNextReward() {
    auto* card = rewardWindow.Get();
    if (!opened_) {
        opened_ = true;
        Show(tapToOpenLabel, false);
        if (auto* label = chestLabel.Get()) label->gameObject()->SetActive(false);
        if (auto* sounds = Sound::InLobbyInterfaceSoundsController::Instance()) sounds->PlayChestOpen();
        // The open step ends at once and issues the first reward.
        issuePending_ = true;
        IssueNextReward();
        issuePending_ = false;
        return;
    }
    if (card && card->IsAnimating()) {
        Engine::Debug::Log("Open/Reopen interupted!");
        if (issuePending_) IssueNextReward();
        issuePending_ = false;
        card->Skip();
        return;
    }
    if (rewards_.empty()) return;
    if (nextIndex_ < static_cast<int32_t>(rewards_.size())) {
        if (auto* sounds = Sound::InLobbyInterfaceSoundsController::Instance()) sounds->PlayChestNextReward();
        issuePending_ = true;
        IssueNextReward();
        issuePending_ = false;
        return;
    }
    if (SummaryShown()) return;
    Show(fistSlideGO, false);
    ShowSummary();
}

void ChestRewardUI::IssueNextReward() {
    if (nextIndex_ >= static_cast<int32_t>(rewards_.size())) return;
    const int32_t remaining = static_cast<int32_t>(rewards_.size()) - nextIndex_ - 1;
    if (auto* card = rewardWindow.Get()) {
        card->gameObject()->SetActive(true);
        card->StartCard(rewards_[static_cast<size_t>(nextIndex_)], remaining);
    }
    ++nextIndex_;
}

void ChestRewardUI::ShowSummary() {
    if (auto* card = rewardWindow.Get()) {
        if (auto* u = card->unknownRewardObject.Get()) u->SetActive(false);
        if (auto* r = card->rewardContainer.Get()) r->SetActive(false);
        if (auto* c = card->itemsRemainingContainer.Get()) c->SetActive(false);
        card->gameObject()->SetActive(false);
    }
    Show(totalRewardsWindow, true);
    if (auto* label = totalRewardsLabel.Get()) {
        std::string text;
        for (const auto& item : rewards_) text += (text.empty() ? "" : "\n") + Describe(item);
        label->SetText(text);
    }
}

void ChestRewardUI::CloseRewardUI() {
    Show(container, false);
    if (auto* manager = ChestsManager::Instance()) manager->OnChestScreenClosed();
}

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
        .Reference("totalRewardsLabel", &ChestRewardUI::totalRewardsLabel)
        .Reference("chestLabel", &ChestRewardUI::chestLabel)
        .Reference("tapToOpenLabel", &ChestRewardUI::tapToOpenLabel)
        .Reference("noResponseObject", &ChestRewardUI::noResponseObject);
}

}  // namespace Quillory
