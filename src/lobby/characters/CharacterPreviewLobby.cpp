#include "lobby/characters/CharacterPreviewLobby.h"

#include "platform/engine/ComponentRegistry.h"
#include "progress/player/MyPlayerInfo.h"

namespace Quillory::Lobby {

void CharacterPreviewLobby::Awake() {
    token_ = Player::MyPlayerInfo::SelectedCharacterChanged().Add([this] { ShowSelected(); });
    ShowSelected();
}

void CharacterPreviewLobby::OnDestroy() { Player::MyPlayerInfo::SelectedCharacterChanged().Remove(token_); }

void CharacterPreviewLobby::ShowSelected() {
    ShowCharacter(Player::MyPlayerInfo::SelectedCharacter(), Player::MyPlayerInfo::CurrentSkin());
}

void CharacterPreviewLobby::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<CharacterPreviewLobby>("CharacterPreviewLobby");
    CharacterPreview::BindFields(b);
}

}  // namespace Quillory::Lobby
