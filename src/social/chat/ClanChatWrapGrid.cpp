/*
 * Registers the chat list's component and the fields it inherits from the templated grid.
 */
#include "social/chat/ClanChatWrapGrid.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Chat {

void ClanChatWrapGrid::Register(Engine::ComponentRegistry& registry) {
    using G = ClanChatWrapGrid;
    // The fields belong to a base class, so the casts turn their pointers into pointers to members
    // of G.
    registry.Register<G>("ClanChatWrapGrid")
        .Reference("scrollView", static_cast<Engine::Ref<Gui::ScrollView> G::*>(&G::scrollView))
        .Field("itemsCount", static_cast<int32_t G::*>(&G::itemsCount))
        .Field("itemTemplate", static_cast<std::string G::*>(&G::itemTemplate));
}

}  // namespace Quillory::Chat
