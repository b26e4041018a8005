#include "social/chat/ClanChatController.h"

#include "social/chat/ClanLocalStore.h"

namespace Quillory::Chat {

void ClanChatController::ClearChat() {
    auto& store = ClanLocalStore::Instance();
    store.PendingMessages().clear();
    store.Messages().clear();
    store.ServiceMessages().clear();
    store.SetLastMessageTime(0);
    store.SetLastServiceMessageTime(0);
    store.SetUnreadCount(0);
    store.Save();
}

}  // namespace Quillory::Chat
