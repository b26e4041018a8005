#pragma once
#include <string>

#include "platform/engine/Ref.h"
#include "social/party/SquadMemberLobbyElement.h"

namespace Engine {
class ComponentRegistry;
}
namespace Quillory::Lobby {
class CharacterPreview;
}

namespace Quillory::Party {

// A squad member's chosen cat in a character preview; hidden while the member has chosen none.
class SquadCharacterViewElement : public SquadMemberLobbyElement {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Lobby::CharacterPreview> _characterPreview;

    void Refresh(const SquadInfo& squad) override;
    Engine::Transform* BubbleAnchor() const override;

    // Shows the member's chosen cat and skin in the preview; false when the member has chosen none.
    static bool ShowChosenCat(Lobby::CharacterPreview* preview, const SquadInfo& squad, const std::string& playerId);
};

}  // namespace Quillory::Party
