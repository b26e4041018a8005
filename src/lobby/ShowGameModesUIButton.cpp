/*
 * Polls the lobby's link hooks on every update and writes the chosen mode and team size into the
 * labels, so no change event is needed. A click goes the other way, through InvokeClick and
 * OnClick to the LobbyController. The instance slot belongs to the world and is filled by Awake.
 */
#include "lobby/ShowGameModesUIButton.h"

#include "lobby/LobbyController.h"
#include "lobby/LobbyLinks.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"

namespace Quillory::Lobby {

ShowGameModesUIButton* ShowGameModesUIButton::Instance() {
    return Engine::World::Current().Statics<ShowGameModesUIButton>().instance.Get();
}

bool ShowGameModesUIButton::CanShowGameModes() { return static_cast<bool>(LobbyController::GetLinks().showGameModes); }

void ShowGameModesUIButton::Awake() {
    auto& s = world()->Statics<ShowGameModesUIButton>();
    // The first button keeps the slot, and OnDestroy empties it only for the button that holds it.
    if (!s.instance) s.instance = this;
}

void ShowGameModesUIButton::OnDestroy() {
    auto& s = world()->Statics<ShowGameModesUIButton>();
    if (s.instance.Get() == this) s.instance = nullptr;
}

void ShowGameModesUIButton::Update() {
    const auto& links = LobbyLinks::Current();
    // An unset hook and a hook without a selection both end up as nullopt, which blanks the two
    // map labels below and leaves the squad label alone.
    const auto description = links.modeSelectionDescription ? links.modeSelectionDescription() : std::nullopt;
    const std::string text = description ? *description : std::string();
    if (Gui::Label* l = choosedGameMapLabel.Get()) l->SetText(text);
    if (Gui::Label* l = choosedGameMapLabelShadow.Get()) l->SetText(text);
    if (!description) return;
    const auto teamSize = links.modeSelectionTeamSize ? links.modeSelectionTeamSize() : std::nullopt;
    if (!teamSize) return;
    // Team size 2 finds its key and sets the localised text; a size without an entry, such as 4,
    // leaves the label's previous text in place.
    if (auto it = teamSizeKeys.find(*teamSize); it != teamSizeKeys.end()) {
        if (Gui::Label* l = squadModeLabel.Get()) l->SetText(Localisation::Localization::Get(it->second));
    }
}

void ShowGameModesUIButton::OnClick() {
    // Without a lobby controller the click does nothing, yet InvokeClick still reports it as
    // handled.
    if (LobbyController* lobby = LobbyController::Instance()) lobby->ShowGameModes();
}

bool ShowGameModesUIButton::InvokeClick(std::string_view method) {
    if (method != "OnClick") return false;
    OnClick();
    return true;
}

void ShowGameModesUIButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ShowGameModesUIButton>("ShowGameModesUIButton")
        .Reference("choosedGameMapLabel", &ShowGameModesUIButton::choosedGameMapLabel)
        .Reference("choosedGameMapLabelShadow", &ShowGameModesUIButton::choosedGameMapLabelShadow)
        .Reference("squadModeLabel", &ShowGameModesUIButton::squadModeLabel);
}

}  // namespace Quillory::Lobby
