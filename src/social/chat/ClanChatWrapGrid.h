#pragma once
#include <memory>

#include "social/chat/ClanChatMessage.h"
#include "ui/TemplatedWrapGrid.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Chat {

// The clan chat window's list: pooled message items made from the item template.
class ClanChatWrapGrid : public UI::TemplatedWrapGrid<std::shared_ptr<ClanChatMessage>> {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Chat
