/*
 * Shows the player's selected character on Awake and again whenever the selection event fires.
 * Both paths go through ShowSelected, which reads the current selection and skin afresh.
 */
#include "lobby/characters/CharacterPreviewLobby.h"

#include "lobby/characters/CharacterTexts.h"
#include "platform/engine/ComponentRegistry.h"
#include "progress/catalog/ItemType.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/player/MyPlayerInfo.h"

namespace Quillory::Lobby {

void CharacterPreviewLobby::Awake() {
    Keep(Player::MyPlayerInfo::SelectedCharacterChanged().Add([this] { ShowSelected(); }));
    // The subscription reacts to later changes, so the present selection is shown here.
    ShowSelected();
}

void CharacterPreviewLobby::ShowSelected() {
    // Before the progress is loaded the player owns no character yet: nothing to show.
    if (InventoryManager::Instance().GetOwnedItems(ItemType::Cat, 0).empty()) {
        ShowCharacter(std::string(), std::string());
        return;
    }
    ShowCharacter(Player::MyPlayerInfo::SelectedCharacter(), CharacterTexts::StoredSkin());
}

void CharacterPreviewLobby::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<CharacterPreviewLobby>("CharacterPreviewLobby");
    // Binds the inherited fields on this class's own builder, so a field added to BindFields
    // reaches both components.
    CharacterPreview::BindFields(b);
}

}  // namespace Quillory::Lobby
