#pragma once
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Friends {

// The friends window's invitations tab: the player's own id to hand to others, the count of incoming
// invitations, and a field to ask a player to be friends by the id typed into it.
class InviteFriendsTabView : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::InputField> playerIdToAddInput;
    Engine::Ref<Gui::Label> myIdLabel;
    Engine::Ref<Gui::Label> inviteCountLabel;

    // Sends an invitation to the typed id, then empties the field.
    void OnAddFriendClick();
    void RefreshLabels();
    bool InvokeClick(std::string_view method) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::Connection> connections_;
};

}  // namespace Quillory::Friends
