#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "social/chat/IClanChatVisibility.h"
#include "social/chat/ICurrentClan.h"
#include "social/chat/ClanServiceMessage.h"
#include "social/chat/ClanTextMessage.h"

namespace Quillory::Clans {
class Clan;
}

namespace Quillory::Chat {

// The clan chat kept on the device, per player: players' messages, service messages and the
// player's own messages the server has not confirmed yet; it decides what is new and what counts
// as unread. One per world; main thread only.
class ClanLocalStore {
public:
    using TextPtr = std::shared_ptr<ClanTextMessage>;
    using ServicePtr = std::shared_ptr<ClanServiceMessage>;

    struct Statics {
        // What the store reads of the clans controller and of the clan chat window; unset, no
        // clan and not visible.
        std::unique_ptr<ICurrentClan> currentClan;
        std::unique_ptr<IClanChatVisibility> visibility;
        double LastMessageTime = 0;
        double LastServiceMessageTime = 0;
        int32_t unreadCount = 0;
        std::vector<TextPtr> Messages;
        std::vector<TextPtr> PendingMessages;
        std::vector<ServicePtr> ServiceMessages;
        Engine::Event<> Changed;
    };

    static constexpr size_t MaxMessages = 100;
    static constexpr size_t MaxServiceMessages = 20;
    static constexpr double kTolerance = 0.00001;
    static constexpr double kServiceTolerance = 0.01;
    static constexpr const char* kMessagesKey = "ClanMessageKey-";
    static constexpr const char* kPendingKey = "ClanMessageSendKey-";
    static constexpr const char* kServiceKey = "ClanServiceMessageKey-";

    static ClanLocalStore& Instance();
    static void SetCurrentClan(std::unique_ptr<ICurrentClan> source);
    static void SetVisibility(std::unique_ptr<IClanChatVisibility> visibility);

    // A stored list that does not decode is taken as empty and logged; the others still load.
    void Load();
    // Leaves flushing to the preference store's own schedule.
    void Save();
    bool AddMessage(const TextPtr& message);
    bool AddServiceMessage(const ServicePtr& message);
    void MarkRead(const ClanChatMessage& message);
    void RemoveJoinRequestsFor(const std::string& playerId);
    void RemoveAllJoinRequests();
    void DropJoinRequestsForRole(int32_t role);

    int32_t UnreadCount() const;
    // Clamped at 0; also the clan chat's badge.
    void SetUnreadCount(int32_t value);
    double LastMessageTime() const;
    void SetLastMessageTime(double value);
    double LastServiceMessageTime() const;
    void SetLastServiceMessageTime(double value);
    std::vector<TextPtr>& Messages();
    std::vector<TextPtr>& PendingMessages();
    std::vector<ServicePtr>& ServiceMessages();
    Engine::Event<>& Changed();
    void RaiseChanged();

private:
    static Statics& S();
    static std::shared_ptr<const Clans::Clan> CurrentClan();
    static bool ChatVisible();
};

}  // namespace Quillory::Chat
