#pragma once
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Panel.h"
#include "social/chat/ChatMessageWrapGrid.h"
#include "social/chat/ChatRoom.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Chat {

// Shows the messages of one chat room and redraws whenever the room receives one; a message from
// someone else counts up the view's badge marker.
class ChatView : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Panel> panel;
    Engine::Ref<ChatMessageWrapGrid> wrapGrid;

    // A caller binds a new room only after the last one closed or was unbound.
    void SetChat(const std::shared_ptr<ChatRoom>& room, const std::string& markerTag);
    void Refresh();
    void Unbind();

    const std::shared_ptr<ChatRoom>& Room() const { return room_; }
    const std::string& MarkerTag() const { return markerTag_; }
    // The shown cells in list order, for the walk and the tests.
    std::string Describe() const;

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::string markerTag_;
    std::shared_ptr<ChatRoom> room_;
    bool refreshPending_ = false;
    Engine::Connection messagesChanged_;
    Engine::Connection closed_;
};

}  // namespace Quillory::Chat
