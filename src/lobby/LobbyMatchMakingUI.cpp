/*
 * Shows and hides the matchmaking panel and fills in its labels. Show sets the panel up afresh: it
 * decides whether the player may cancel, hides both counts and picks a random tip. The counts stay
 * hidden until ShowMaxPlayers is called, so that call has to come after Show.
 */
#include "lobby/LobbyMatchMakingUI.h"

#include <cstdio>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"

namespace Quillory::Lobby {

LobbyMatchMakingUI::Hooks& LobbyMatchMakingUI::GetHooks() {
    return Engine::World::Current().Statics<LobbyMatchMakingUI>().hooks;
}

LobbyMatchMakingUI::LobbyMatchMakingUI() {
    // Both ends are included, giving sixteen keys from key_0664 to key_0679.
    for (int32_t key = 664; key <= 679; ++key) {
        char text[16];
        std::snprintf(text, sizeof text, "key_%04d", key);
        tipKeys.emplace_back(text);
    }
}

void LobbyMatchMakingUI::Show() {
    gameObject()->SetActive(true);
    const Hooks& hooks = GetHooks();
    const bool inSquad = hooks.isInSquad && hooks.isInSquad();
    const bool master = hooks.isSquadMaster && hooks.isSquadMaster();
    // A solo player or the squad master can cancel; other squad members get no button. With no
    // hooks set, the player counts as solo.
    if (Gui::Button* cancel = buttonCancel.Get()) cancel->gameObject()->SetActive(!inSquad || master);
    if (Gui::Label* count = playerCountLabel.Get()) count->gameObject()->SetActive(false);
    if (Gui::Label* max = maxPlayerCountLabel.Get()) max->gameObject()->SetActive(false);
    if (Gui::Label* tip = gameTipLabel.Get(); tip && !tipKeys.empty()) {
        auto& random = world()->Statics<LobbyMatchMakingUI>().random;
        // The bounds are inclusive, so the last index is size minus one. On an empty list that
        // would wrap around, which is why the tip is skipped then.
        std::uniform_int_distribution<size_t> pick(0, tipKeys.size() - 1);
        tip->SetText(Localisation::Localization::Get(tipKeys[pick(random)]));
    }
}

void LobbyMatchMakingUI::Hide() { gameObject()->SetActive(false); }

// Reveals both labels but writes only the maximum, such as "/10" for 10; the current count keeps
// its old text until SetPlayerCount is called.
void LobbyMatchMakingUI::ShowMaxPlayers(int32_t count) {
    if (Gui::Label* label = playerCountLabel.Get()) label->gameObject()->SetActive(true);
    if (Gui::Label* max = maxPlayerCountLabel.Get()) {
        max->gameObject()->SetActive(true);
        max->SetText("/" + std::to_string(count));
    }
}

void LobbyMatchMakingUI::SetPlayerCount(int32_t count) {
    if (Gui::Label* label = playerCountLabel.Get()) label->SetText(std::to_string(count));
}

bool LobbyMatchMakingUI::IsShown() const { return gameObject()->activeInHierarchy(); }

void LobbyMatchMakingUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LobbyMatchMakingUI>("LobbyMatchMakingUI")
        .Reference("buttonCancel", &LobbyMatchMakingUI::buttonCancel)
        .Reference("playerCountLabel", &LobbyMatchMakingUI::playerCountLabel)
        .Reference("maxPlayerCountLabel", &LobbyMatchMakingUI::maxPlayerCountLabel)
        .Reference("gameTipLabel", &LobbyMatchMakingUI::gameTipLabel);
}

}  // namespace Quillory::Lobby
