/*
 * Supplies the big chest's numbers, lock state and subscriptions to the shared lobby chest view.
 * The tank figures are sums over two reward providers, and any reward change refreshes the tank.
 * On an update the base class runs first, then the lock label and the locked object are set.
 */
#include "economy/chests/BigLobbyChestView.h"

#include "economy/RewardsManager.h"
#include "economy/chests/ChestsManager.h"
#include "platform/localisation/Localization.h"

namespace Quillory {

namespace {
// These must equal the names the providers register under; a lookup by another name finds nothing.
constexpr const char* kCats = "provider.cats";
constexpr const char* kGameSlots = "provider.gameslots";
}  // namespace

int32_t BigLobbyChestView::TokensPerChest() const { return ChestsManager::TokensPerBigChest(); }

int32_t BigLobbyChestView::TankCapacity() const {
    auto& rewards = RewardsManager::Instance();
    return rewards.GetTotalCount(kCats) + rewards.GetTotalCount(kGameSlots);
}

int32_t BigLobbyChestView::TankCount() const {
    auto& rewards = RewardsManager::Instance();
    return rewards.GetAvailableCount(std::string(kCats)) + rewards.GetAvailableCount(std::string(kGameSlots));
}

void BigLobbyChestView::SubscribeTank() {
    // The handler holds this view, so UnsubscribeTank must run before the view goes away.
    tankToken_ = RewardsManager::OnRewardsChanged([this](const RewardsChangedEventArgs&) { UpdateTank(); });
}
void BigLobbyChestView::UnsubscribeTank() { RewardsManager::RemoveRewardChangedHandler(tankToken_); }

void BigLobbyChestView::UpdateView() {
    LobbyChestView::UpdateView();
    const bool locked = !IsUnlocked();
    if (auto* label = openLabel.Get()) {
        label->gameObject()->SetActive(locked);
        if (locked) label->SetText(Localisation::Localization::Format("key_0538", ChestsManager::DivChestRemaining()));
    }
    if (auto* obj = lockedObject.Get()) obj->SetActive(locked);
}

void BigLobbyChestView::OnEnable() {
    // A live connection is kept, so enabling twice does not add a second handler.
    if (languageChanged_.Connected()) return;
    languageChanged_ = Localisation::Localization::AddLanguageChangedHandler([this] { UpdateView(); });
}

void BigLobbyChestView::OnDisable() {
    languageChanged_.Disconnect();
}

void BigLobbyChestView::Register(Engine::ComponentRegistry& registry) {
    RegisterFields<BigLobbyChestView>(registry, "BigLobbyChestView")
        .Reference("openLabel", &BigLobbyChestView::openLabel)
        .Reference("lockedObject", &BigLobbyChestView::lockedObject);
}

}  // namespace Quillory
