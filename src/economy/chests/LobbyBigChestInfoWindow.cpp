/*
 * Fills the window's labels and bars from the counts that RewardsManager holds for two reward
 * providers. Redraw reads all counts afresh, so nothing is cached here; it runs on every enabling
 * and on every rewards-changed event. The handler is added in Awake and removed in OnDestroy, so
 * it stays subscribed while the window is merely hidden.
 */
#include "economy/chests/LobbyBigChestInfoWindow.h"

#include <algorithm>
#include <string>

#include "economy/RewardsManager.h"
#include "economy/chests/LobbyBigChestUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Quillory {

namespace {
constexpr const char* kCats = "provider.cats";
constexpr const char* kGameSlots = "provider.gameslots";
}  // namespace

void LobbyBigChestInfoWindow::Awake() {
    // The handler captures this, so the token has to be kept for OnDestroy; a handler left behind
    // would call into a destroyed window.
    rewardsToken_ = RewardsManager::OnRewardsChanged([this](const RewardsChangedEventArgs&) { Redraw(); });
    subscribed_ = true;
}

void LobbyBigChestInfoWindow::OnEnable() { Redraw(); }

void LobbyBigChestInfoWindow::OnDestroy() {
    // Without the flag, a window whose Awake never ran would remove a handler with token 0.
    if (subscribed_) RewardsManager::RemoveRewardChangedHandler(rewardsToken_);
    subscribed_ = false;
}

void LobbyBigChestInfoWindow::Redraw() {
    auto& rewards = RewardsManager::Instance();
    // Missing providers answer -1: shown as 0, and a bar never leaves [0, 1].
    const int32_t cats = std::max(0, rewards.GetAvailableCount(std::string(kCats)));
    const int32_t catsTotal = std::max(0, rewards.GetTotalCount(kCats));
    const int32_t modes = std::max(0, rewards.GetAvailableCount(std::string(kGameSlots)));
    const int32_t modesTotal = std::max(0, rewards.GetTotalCount(kGameSlots));
    // The sum uses the clamped counts, so a missing provider takes nothing off the other: -1 and 5
    // show 5, not 4.
    if (auto* l = tokensAmountLabel.Get()) l->SetText(std::to_string(cats + modes));
    // With 3 of 12 available the bar stands at 0.25 and the label reads 3/12.
    if (auto* b = tokensCatsProgressbar.Get()) b->SetValue(LobbyBigChestUI::Fill(cats, catsTotal));
    if (auto* l = tokensCatsLabel.Get()) l->SetText(std::to_string(cats) + "/" + std::to_string(catsTotal));
    if (auto* b = tokensModesProgressbar.Get()) b->SetValue(LobbyBigChestUI::Fill(modes, modesTotal));
    if (auto* l = tokensModesLabel.Get()) l->SetText(std::to_string(modes) + "/" + std::to_string(modesTotal));
}

void LobbyBigChestInfoWindow::CloseClick() { gameObject()->SetActive(false); }

bool LobbyBigChestInfoWindow::InvokeClick(std::string_view method) {
    if (method != "CloseClick") return false;
    CloseClick();
    return true;
}

void LobbyBigChestInfoWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LobbyBigChestInfoWindow>("LobbyBigChestInfoWindow")
        .Reference("tokensAmountLabel", &LobbyBigChestInfoWindow::tokensAmountLabel)
        .Reference("tokensCatsProgressbar", &LobbyBigChestInfoWindow::tokensCatsProgressbar)
        .Reference("tokensCatsLabel", &LobbyBigChestInfoWindow::tokensCatsLabel)
        .Reference("tokensModesProgressbar", &LobbyBigChestInfoWindow::tokensModesProgressbar)
        .Reference("tokensModesLabel", &LobbyBigChestInfoWindow::tokensModesLabel);
}

}  // namespace Quillory
