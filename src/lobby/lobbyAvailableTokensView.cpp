/*
 * Shows two token counts taken from LobbyLinks and redraws them whenever either source reports a
 * change. Start subscribes and draws once, Redraw reads the current values afresh, and OnDestroy
 * ends the subscriptions that were made.
 */
#include "lobby/lobbyAvailableTokensView.h"

#include "lobby/LobbyLinks.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Lobby {

void lobbyAvailableTokensView::Start() {
    auto& links = LobbyLinks::Current();
    // Subscribes only when the matching remove function is there too, which lets OnDestroy call it
    // without a check.
    if (links.addRewardsChanged && links.removeRewardsChanged) {
        rewardsToken_ = links.addRewardsChanged([this] { Redraw(); });
        // A separate flag records the subscription, so a token of 0 is still a valid one.
        rewardsSubscribed_ = true;
    }
    if (links.addTokensChanged && links.removeTokensChanged) {
        tokensToken_ = links.addTokensChanged([this] { Redraw(); });
        tokensSubscribed_ = true;
    }
    Redraw();
}

void lobbyAvailableTokensView::OnDestroy() {
    auto& links = LobbyLinks::Current();
    if (rewardsSubscribed_) links.removeRewardsChanged(rewardsToken_);
    if (tokensSubscribed_) links.removeTokensChanged(tokensToken_);
    rewardsSubscribed_ = tokensSubscribed_ = false;
}

void lobbyAvailableTokensView::Redraw() {
    const auto& links = LobbyLinks::Current();
    // With no chest source the chest counts as closed: the locker shows and the division label is
    // hidden. With an open chest and 3 rewards left, the locker hides and the label reads "3".
    const bool chestOpen = links.isChestAvailable && links.isChestAvailable(kBigLobbyChest);
    if (Engine::GameObject* locker = divTokensLocker.Get()) locker->SetActive(!chestOpen);
    if (Gui::Label* div = divTokensLabel.Get()) {
        div->gameObject()->SetActive(chestOpen);
        const int32_t left = chestOpen && links.availableDivTokenRewards ? links.availableDivTokenRewards() : 0;
        div->SetText(std::to_string(left));
    }
    if (Gui::Label* tokens = tokensLabel.Get()) {
        tokens->SetText(std::to_string(links.tokensCount ? links.tokensCount() : 0));
    }
}

void lobbyAvailableTokensView::Register(Engine::ComponentRegistry& registry) {
    registry.Register<lobbyAvailableTokensView>("lobbyAvailableTokensView")
        .Reference("divTokensLabel", &lobbyAvailableTokensView::divTokensLabel)
        .Reference("divTokensLocker", &lobbyAvailableTokensView::divTokensLocker)
        .Reference("tokensLabel", &lobbyAvailableTokensView::tokensLabel);
}

}  // namespace Quillory::Lobby
