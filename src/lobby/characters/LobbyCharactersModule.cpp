/*
 * Passes one component registry to the Register method of each component of the characters slide:
 * the gallery and its wrap grid, the ability views, the previews, the rotator, the dot and the
 * upgrade window. The module keeps no state.
 */
#include "lobby/characters/LobbyCharactersModule.h"

#include "lobby/characters/CatAbilityInfoUI.h"
#include "lobby/characters/CatGalleryView.h"
#include "lobby/characters/CatInfoAbilitiesUI.h"
#include "lobby/characters/CatInfoAbilityUIButton.h"
#include "lobby/characters/CatUpgradeWindow.h"
#include "lobby/characters/CatsGalleryUI.h"
#include "lobby/characters/CatsGalleryWrapGrid.h"
#include "lobby/characters/CatsGalleryWrapGridCell.h"
#include "lobby/characters/CatsGalleryWrapGridRow.h"
#include "lobby/characters/CharacterModelPreviewController.h"
#include "lobby/characters/CharacterPreview.h"
#include "lobby/characters/CharacterPreviewLobby.h"
#include "lobby/characters/CharacterPreviewPool.h"
#include "lobby/characters/CharactersSlideDotController.h"
#include "lobby/characters/LobbyCharacterRotator.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Lobby {

// Register in LobbyCharacterRotator and CharactersSlideDotController ties a class name to its type
// and lists its references and fields by name. A component added to the slide needs its include
// above and its own line here, or this module will not register it.
void LobbyCharactersModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    CatsGalleryUI::Register(registry);
    CharacterPreviewPool::Register(registry);
    CatsGalleryWrapGrid::Register(registry);
    CatsGalleryWrapGridRow::Register(registry);
    CatsGalleryWrapGridCell::Register(registry);
    CharactersSlideDotController::Register(registry);
    CatGalleryView::Register(registry);
    CatAbilityInfoUI::Register(registry);
    CatInfoAbilitiesUI::Register(registry);
    CatInfoAbilityUIButton::Register(registry);
    CharacterPreview::Register(registry);
    CharacterPreviewLobby::Register(registry);
    CharacterModelPreviewController::Register(registry);
    LobbyCharacterRotator::Register(registry);
    CatUpgradeWindow::Register(registry);
}

}  // namespace Quillory::Lobby
