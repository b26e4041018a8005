/*
 * Draws one lobby chest from the inventory, the unlock state and the tank, all read afresh at each
 * update. Start subscribes to item changes, chest changes, the tank and the button, then draws
 * once; OnDestroy undoes those subscriptions. UpdateView redraws everything, while UpdateTank
 * redraws the tank alone. Which chest it is, and its numbers, come from the virtual methods of the
 * derived class.
 */
#include "economy/chests/LobbyChestView.h"

#include <algorithm>

#include "economy/chests/ChestsManager.h"
#include "platform/engine/Debug.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progress/inventory/InventoryManager.h"

namespace Quillory {

int32_t LobbyChestView::ChestsCount() const {
    return InventoryManager::Instance().GetCount(*ItemParams::Create(ChestItemId(), 1));
}
bool LobbyChestView::IsUnlocked() const { return ChestsManager::IsChestAvailable(ChestItemId()); }
bool LobbyChestView::IsOpenable() const { return IsUnlocked() && ChestsCount() > 0; }
int32_t LobbyChestView::TokensInCycle() const {
    return DeferredItemsChangingManager::Instance().GetVisibleCycledCount(ItemParams::Create(TokenItemId(), 1),
                                                                          TokensPerChest());
}

void LobbyChestView::Start() {
    // The class name keeps the variants' stored flags apart, as in
    // SmallLobbyChestView_Chest_WasAvailable. It is created before the first UpdateView so that
    // this draw can already compare with the remembered state.
    wasAvailable_ = std::make_unique<StoredBool>(std::string(ClassName()) + "_Chest_WasAvailable", false);
    itemToken_ = DeferredItemsChangingManager::Instance().OnChanged.Add([this](const ItemParamsPtr& item) {
        // Changes of other items are ignored, as is a null item.
        if (item && (item->Id() == ChestItemId() || item->Id() == TokenItemId())) UpdateView();
    }).Detach();
    chestsToken_ = ChestsManager::OnChestsChanged([this] { UpdateView(); });
    SubscribeTank();
    if (auto* button = ChestButton.Get()) clickToken_ = button->onClick.Add([this] { OnChestClick(); }).Detach();
    subscribed_ = true;
    UpdateView();
}

void LobbyChestView::OnDestroy() {
    // If Start never ran, the tokens are still 0 and there is nothing to remove.
    if (!subscribed_) return;
    DeferredItemsChangingManager::Instance().OnChanged.Remove(itemToken_);
    ChestsManager::RemoveChestsChangedHandler(chestsToken_);
    if (auto* button = ChestButton.Get()) button->onClick.Remove(clickToken_);
    UnsubscribeTank();
    subscribed_ = false;
}

void LobbyChestView::ShowTexture(const std::string& name) {
    if (auto* view = chestTextureView.Get()) view->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{name, 0, 0}));
}

void LobbyChestView::UpdateView() {
    const bool openable = IsOpenable();
    ShowTexture(openable ? chestTextureAvailable : chestTextureLocked);
    // Writing only when the state differs keeps the many repeated updates from storing the same
    // value again.
    if (wasAvailable_ && wasAvailable_->Value() != openable) {
        // The chest model's pose and clips are names only here; the change is acted on once.
        if (!openable) RestoreRestPose();
        wasAvailable_->SetValue(openable);
    }
    const bool unlocked = IsUnlocked();
    if (auto* holder = chestIndicationsHolder.Get()) holder->SetActive(unlocked);
    // A locked chest stops here, so the counters below keep their old values until an update finds
    // it unlocked.
    if (!unlocked) return;
    const int32_t inCycle = std::max(0, TokensInCycle());
    const int32_t perChest = TokensPerChest();
    if (auto* label = TokensCountLabel.Get()) label->SetText(std::to_string(inCycle) + "/" + std::to_string(perChest));
    if (auto* bar = TokensProgressBar.Get()) {
        // 7 tokens at 10 per chest give 0.7; a chest size of 0 gives an empty bar instead of a
        // division by zero.
        bar->SetValue(perChest > 0 ? std::clamp(static_cast<float>(inCycle) / static_cast<float>(perChest), 0.0f, 1.0f) : 0.0f);
    }
    UpdateTank();
    if (auto* obj = chestsCountObj.Get()) {
        obj->SetActive(openable);
    } else {
        Engine::Debug::LogError("!!! ChestsCountObj on LobbyChestView not assigned !!!");
    }
    if (auto* label = ChestsCountLabel.Get()) {
        label->SetText(std::to_string(ChestsCount()));
    } else {
        Engine::Debug::LogError("!!! ChestsCountLabel on LobbyChestView not assigned !!!");
    }
}

void LobbyChestView::UpdateTank() {
    // Checked again because tank events call this directly, without passing through UpdateView.
    if (!IsUnlocked()) return;
    const int32_t count = std::max(0, TankCount());
    const int32_t capacity = TankCapacity();
    if (auto* label = TankTokensCountLabel.Get()) label->SetText(std::to_string(count));
    if (auto* sprite = TankProgressSprite.Get()) {
        sprite->SetFillAmount(capacity > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(capacity), 0.0f, 1.0f)
                                           : 0.0f);
    }
}

void LobbyChestView::OnChestClick() {
    // A tap has three outcomes: an openable chest shows its reward, an unlocked one with none
    // ready shows the information panel, and a locked one does nothing.
    if (IsOpenable()) {
        if (auto* manager = ChestsManager::Instance()) manager->ShowChestReward(ChestItemId());
    } else if (IsUnlocked()) {
        ShowChestInfo();
    }
}

void LobbyChestView::ShowChestInfo() {
    if (auto* info = chestInfoObj.Get()) info->SetActive(true);
}

void LobbyChestView::SwitchToAvailableTexture() {
    // The request comes from an animation event, by which time the chest may no longer be
    // openable, so the state is tested again.
    if (IsOpenable()) ShowTexture(chestTextureAvailable);
}

void LobbyChestView::RestoreRestPose() { ShowTexture(chestTextureLocked); }

bool LobbyChestView::InvokeClick(std::string_view method) {
    if (method == "OnChestClick") {
        OnChestClick();
        return true;
    }
    return false;
}

}  // namespace Quillory
