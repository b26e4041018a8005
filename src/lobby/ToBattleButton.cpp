/*
 * Starts matchmaking on a click and keeps a marker in step with whether the chosen slot still has
 * a reward. Refresh recomputes the marker from the link hooks; it runs once in Awake, then on
 * chest changes and on changes of one particular item.
 */
#include "lobby/ToBattleButton.h"

#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "lobby/LobbyLinks.h"
#include "platform/engine/ComponentRegistry.h"
#include "progress/inventory/DeferredItemsChangingManager.h"

namespace Quillory::Lobby {

void ToBattleButton::Awake() {
    auto& links = LobbyLinks::Current();
    // Both hooks are required, because a subscription without the remove hook could not be undone
    // in OnDestroy.
    if (links.addChestsChanged && links.removeChestsChanged) {
        chestsToken_ = links.addChestsChanged([this] { Refresh(); });
        chestsSubscribed_ = true;
    }
    Keep(DeferredItemsChangingManager::Instance().OnChanged.Add([this](const ItemParamsPtr& item) {
        if (item && item->Id() == 4001) Refresh();
    }));
    Refresh();
}

void ToBattleButton::OnDestroy() {
    // The flag, not the token, tells whether there is a subscription to remove, since 0 is merely
    // the token's initial value.
    if (chestsSubscribed_) {
        if (auto& remove = LobbyLinks::Current().removeChestsChanged) remove(chestsToken_);
    }
}

void ToBattleButton::Refresh() {
    Engine::GameObject* marker = divTokensObj.Get();
    if (!marker) return;
    const auto& links = LobbyLinks::Current();
    const auto slot = links.chosenSlotIndex ? links.chosenSlotIndex() : std::nullopt;
    bool pays = false;
    if (slot && links.hasRewardFor) {
        // Slot 2 asks for "provider.gameslots.2". With no slot or no reward hook, pays stays false
        // and the marker is hidden.
        pays = links.hasRewardFor(std::string(kGameSlotsProvider) + "." + std::to_string(*slot), kGameSlotsProvider);
    }
    marker->SetActive(pays);
}

bool ToBattleButton::CanStartMatchmaking() { return static_cast<bool>(LobbyLinks::Current().startMatchmaking); }

void ToBattleButton::OnClick() {
    // With no matchmaking hook nothing starts, but the button sound still plays.
    if (auto& start = LobbyLinks::Current().startMatchmaking) start();
    if (auto* sounds = Sound::InLobbyInterfaceSoundsController::Instance()) sounds->PlayButtonPlay();
}

bool ToBattleButton::InvokeClick(std::string_view method) {
    if (method != "OnClick") return false;
    OnClick();
    return true;
}

void ToBattleButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ToBattleButton>("ToBattleButton").Reference("divTokensObj", &ToBattleButton::divTokensObj);
}

}  // namespace Quillory::Lobby
