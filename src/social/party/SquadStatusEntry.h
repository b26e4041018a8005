#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "social/party/SquadMemberLobbyElement.h"

namespace Quillory::Party {

// A squad member's status row in the lobby: name (for the others), level, trophies, status and the
// leader's star, with the member's bubbles; a tap on another member opens the player menu.
class SquadStatusEntry : public SquadMemberLobbyElement, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> labelName;
    Engine::Ref<Gui::Label> labelLevel;
    Engine::Ref<Gui::Label> labelThrophy;
    Engine::Ref<Gui::Label> statusLabel;
    Engine::Ref<Engine::GameObject> leaderStar;
    Engine::Ref<Engine::GameObject> buttonContext;
    Engine::Ref<Gui::Table> table;
    std::vector<Engine::Ref<SquadMemberLobbyElement>> _memberBubbleElements;

    void Refresh(const SquadInfo& squad) override;
    void U_ClickOnPlayer();
    std::string Describe() const;
    bool InvokeClick(std::string_view method) override;
};

}  // namespace Quillory::Party
