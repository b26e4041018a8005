#pragma once

namespace Quillory::Chat {

// What the clan chat does when the player's clan changes.
class ClanChatController {
public:
    // Empties the whole store, resets its times and its unread count, and saves it.
    static void ClearChat();
};

}  // namespace Quillory::Chat
