/*
 * Fills the detail panel from a slot that is read once and not kept, so the panel stays as drawn
 * until the next Show even if the slot changes meanwhile.
 */
#include "modes/screens/GameModeInfoUI.h"

#include "modes/slots/GameModeSlot.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::GameModesSelection {

void GameModeInfoUI::Show(const GameModeSlot& slot) {
    if (auto* c = container.Get()) c->SetActive(true);
    if (auto* preview = mapPreview.Get()) {
        // Uses the plain map name for team slots too, without the suffix that the cell's
        // PictureName adds.
        preview->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{"MapsView/" + slot.Map(), 0, 0}));
    }
    // A missing title or description becomes empty text, which replaces what the previous slot
    // left in the label.
    if (auto* l = gameModeNameLabel.Get()) l->SetText(slot.Title().value_or(std::string()));
    if (auto* l = mapNameLabel.Get()) l->SetText(slot.Description().value_or(std::string()));
}

void GameModeInfoUI::Hide() {
    if (auto* c = container.Get()) c->SetActive(false);
}

void GameModeInfoUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GameModeInfoUI>("GameModeInfoUI")
        .Reference("container", &GameModeInfoUI::container)
        .Reference("gameModeNameLabel", &GameModeInfoUI::gameModeNameLabel)
        .Reference("mapNameLabel", &GameModeInfoUI::mapNameLabel)
        .Reference("mapPreview", &GameModeInfoUI::mapPreview)
        .Reference("playersNumberLabel", &GameModeInfoUI::playersNumberLabel)
        .Reference("gameModeDescriptionLabel", &GameModeInfoUI::gameModeDescriptionLabel);
}

}  // namespace Quillory::GameModesSelection
