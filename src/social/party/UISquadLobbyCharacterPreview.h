#pragma once
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "social/party/UICharacterPreview.h"

namespace Quillory::UI {

// A squad member on the lobby stage: name for the others, level and trophies of the member's cat,
// readiness, the leader's star, the member's bubbles and its chosen cat in the preview.
class UISquadLobbyCharacterPreview : public UICharacterPreview, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> readyStatus;
    Engine::Ref<Engine::GameObject> leaderStar;
    Engine::Ref<Gui::Table> table;

    void Refresh(const Party::SquadInfo& squad) override;
    bool InvokeClick(std::string_view method) override;
    std::string Describe() const;
};

}  // namespace Quillory::UI
