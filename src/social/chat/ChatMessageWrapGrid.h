#pragma once
#include "social/chat/ChatRoom.h"
#include "ui/TemplatedWrapGrid.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Chat {

// The message list of a chat view: pooled cells made from the item template.
class ChatMessageWrapGrid : public UI::TemplatedWrapGrid<ChatRoom::MessagePtr> {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Chat
