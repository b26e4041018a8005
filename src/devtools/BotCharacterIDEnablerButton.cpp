/*
 * Colours one character's toggle from the applied bot settings and passes its clicks to the
 * settings panel. A click changes only the panel's working copy, which reaches the settings when
 * the panel closes; until then, enabling this component again shows the applied flag.
 */
#include "devtools/BotCharacterIDEnablerButton.h"

#include "devtools/BotDevSettings.h"
#include "devtools/BotsSettingsUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Sprite.h"

namespace Quillory {

void BotCharacterIDEnablerButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BotCharacterIDEnablerButton>("BotCharacterIDEnablerButton")
        .Reference("settigsUI", &BotCharacterIDEnablerButton::settigsUI)
        .Field("characterID", &BotCharacterIDEnablerButton::characterID)
        .Reference("textureToColor", &BotCharacterIDEnablerButton::textureToColor);
}

void BotCharacterIDEnablerButton::OnEnable() {
    auto* sprite = textureToColor.Get();
    if (!sprite) return;
    // An id that the settings lack leaves the sprite's colour as it was.
    for (const auto& [id, on] : BotDevSettings::CharacterEnableStates()) {
        if (id != characterID) continue;
        sprite->SetColor(on ? BotsSettingsUI::EnabledColour() : BotsSettingsUI::DisabledColour());
        return;
    }
}

void BotCharacterIDEnablerButton::OnClick() {
    // The sprite goes along so that the panel can recolour it after the flip.
    if (auto* ui = settigsUI.Get()) ui->ChangeEnableBotState(characterID, textureToColor.Get());
}

bool BotCharacterIDEnablerButton::InvokeClick(std::string_view method) {
    if (method != "OnClick") return false;
    OnClick();
    return true;
}

}  // namespace Quillory
