#pragma once
#include "lobby/characters/CharacterPreview.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The preview that follows the player's selected character and stored skin.
class CharacterPreviewLobby : public CharacterPreview {
public:
    static void Register(Engine::ComponentRegistry& registry);
    void Awake() override;

private:
    void ShowSelected();
};

}  // namespace Quillory::Lobby
