/*
 * Keeps the chat lists, the unread count and the last message times in the world's statics, and
 * stores the lists per player as JSON arrays in PrefsStorage. The add functions settle whether a
 * message is read, refuse duplicates by time and drop the entries at the front once a list is over
 * its limit. The count is adjusted step by step as messages come and go, while Load counts afresh.
 * Only RemoveJoinRequestsFor and RemoveAllJoinRequests raise Changed themselves; after other
 * changes the caller has to call RaiseChanged if listeners should know.
 */
#include "social/chat/ClanLocalStore.h"

#include <algorithm>
#include <cmath>

#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/clans/Clan.h"
#include "ui/markers/UINotifier.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Chat {

namespace {

// The store object itself carries no state; it lives beside the world's statics.
struct StoreHolder {
    // The world hands out one Statics per type. ClanLocalStore uses its own for the data, so the
    // object itself needs this second type.
    struct Statics {
        ClanLocalStore store;
    };
};

// A key that was never stored reads as "[]" and gives an empty list without logging an error.
template <class T>
std::vector<std::shared_ptr<T>> Decode(const std::string& key) {
    std::vector<std::shared_ptr<T>> list;
    const std::string text = PrefsStorage::Instance().GetStringOrDefault(key, "[]");
    Engine::Json parsed = Engine::JsonText::Parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        // A corrupt list must not cost the clan its load: it is read as empty.
        Engine::Debug::LogError("[ClanLocalStore.Load] Stored list " + key + " is not a JSON array; read as empty");
        return list;
    }
    for (const auto& e : parsed) {
        // An element that is not an object is skipped and the rest still load: an array of two
        // objects and a number gives two messages.
        if (!e.is_object()) continue;
        auto m = std::make_shared<T>();
        m->ReadJson(e);
        list.push_back(std::move(m));
    }
    return list;
}

template <class T>
void Encode(const std::string& key, const std::vector<std::shared_ptr<T>>& list) {
    // Made an array explicitly: a default Json value is null, and an empty list saved that way
    // would be rejected by Decode as not an array.
    Engine::Json array = Engine::Json::array();
    for (const auto& m : list) {
        if (m) array.push_back(m->ToJsonValue());
    }
    PrefsStorage::Instance().SetString(key, array.dump());
}

// The comparison is strict. With a tolerance of 0.01, times 100.000 and 100.005 are the same and
// 100.000 and 100.020 are not.
bool Near(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance; }

}  // namespace

ClanLocalStore::Statics& ClanLocalStore::S() { return Engine::World::Current().Statics<ClanLocalStore>(); }

ClanLocalStore& ClanLocalStore::Instance() {
    return Engine::World::Current().Statics<StoreHolder>().store;
}

void ClanLocalStore::SetCurrentClan(std::unique_ptr<ICurrentClan> source) { S().currentClan = std::move(source); }

void ClanLocalStore::SetVisibility(std::unique_ptr<IClanChatVisibility> visibility) {
    S().visibility = std::move(visibility);
}

std::shared_ptr<const Clans::Clan> ClanLocalStore::CurrentClan() {
    const auto& source = S().currentClan;
    return source ? source->CurrentClan() : nullptr;
}

bool ClanLocalStore::ChatVisible() {
    const auto& visibility = S().visibility;
    return visibility && visibility->IsVisible();
}

int32_t ClanLocalStore::UnreadCount() const { return S().unreadCount; }

void ClanLocalStore::SetUnreadCount(int32_t value) {
    // The functions here change the count through this setter, which keeps the marker equal to the
    // stored number.
    S().unreadCount = std::max(0, value);
    Markers::UINotifier::SetCount(S().unreadCount, Markers::UINotifierTag::clanChatMessages);
}

double ClanLocalStore::LastMessageTime() const { return S().LastMessageTime; }
void ClanLocalStore::SetLastMessageTime(double value) { S().LastMessageTime = value; }
double ClanLocalStore::LastServiceMessageTime() const { return S().LastServiceMessageTime; }
void ClanLocalStore::SetLastServiceMessageTime(double value) { S().LastServiceMessageTime = value; }
std::vector<ClanLocalStore::TextPtr>& ClanLocalStore::Messages() { return S().Messages; }
std::vector<ClanLocalStore::TextPtr>& ClanLocalStore::PendingMessages() { return S().PendingMessages; }
std::vector<ClanLocalStore::ServicePtr>& ClanLocalStore::ServiceMessages() { return S().ServiceMessages; }
Engine::Event<>& ClanLocalStore::Changed() { return S().Changed; }
void ClanLocalStore::RaiseChanged() { S().Changed.Raise(); }

bool ClanLocalStore::AddMessage(const TextPtr& message) {
    if (!message) return false;
    auto& s = S();
    // Decided before the unread logic below, so a message that arrives while the chat is visible
    // never raises the count.
    if (ChatVisible()) message->HasRead = true;
    for (const auto& m : s.Messages) {
        // Time alone identifies a message; sender and text are not compared. The copy already held
        // stays and the new one is dropped.
        if (Near(m->TimeStamp, message->TimeStamp, kTolerance)) return false;
    }
    s.Messages.push_back(message);
    if (!message->HasRead) {
        // Messages from before the player joined never count as unread.
        if (auto clan = CurrentClan()) {
            // With a join time of 500, a message from 480 becomes read and one from exactly 500
            // stays unread.
            message->HasRead = message->TimeStamp < static_cast<double>(clan->JoinTimeOf(Quillory::MyPlayerInfo::PlayerId()));
        }
    }
    // The player's own messages and those without a sender do not raise the count.
    if (!message->HasRead && message->SenderID && !message->SenderID->empty() &&
        *message->SenderID != Quillory::MyPlayerInfo::PlayerId()) {
        SetUnreadCount(s.unreadCount + 1);
    }
    // The front is the entry added first, not necessarily the one with the lowest time. The 101st
    // message pushes it out, and if it was unread the count drops with it.
    while (s.Messages.size() > MaxMessages) {
        if (!s.Messages.front()->HasRead) SetUnreadCount(s.unreadCount - 1);
        s.Messages.erase(s.Messages.begin());
    }
    return true;
}

bool ClanLocalStore::AddServiceMessage(const ServicePtr& message) {
    if (!message) return false;
    auto& s = S();
    if (ChatVisible()) message->HasRead = true;
    for (const auto& m : s.ServiceMessages) {
        // Uses the wider service tolerance, so service lines less than a hundredth apart are taken
        // as one.
        if (Near(m->TimeStamp, message->TimeStamp, kServiceTolerance)) return false;
    }
    const auto clan = CurrentClan();
    // Plain members do not get join requests stored at all. With no current clan the role is
    // unknown and the request is kept.
    if (clan && message->Action == ClanServiceAction::RequestToJoin &&
        clan->RoleOf(Quillory::MyPlayerInfo::PlayerId()) == static_cast<int32_t>(Clans::ClanMember::Role::Member)) {
        return false;
    }
    if (!message->HasRead && clan) {
        message->HasRead = message->TimeStamp < static_cast<double>(clan->JoinTimeOf(Quillory::MyPlayerInfo::PlayerId()));
    }
    s.ServiceMessages.push_back(message);
    if (!message->HasRead) SetUnreadCount(s.unreadCount + 1);
    while (s.ServiceMessages.size() > MaxServiceMessages) {
        if (!s.ServiceMessages.front()->HasRead) SetUnreadCount(s.unreadCount - 1);
        s.ServiceMessages.erase(s.ServiceMessages.begin());
    }
    return true;
}

// Stored entries go through the add functions, so the duplicate, role and limit rules apply to
// them again. Those rules read the current clan, so its source should be set before this call;
// without it the join time and role checks are skipped.
void ClanLocalStore::Load() {
    auto& s = S();
    const std::string id = Quillory::MyPlayerInfo::PlayerId();
    s.Messages.clear();
    for (auto& m : Decode<ClanTextMessage>(kMessagesKey + id)) AddMessage(m);
    s.ServiceMessages.clear();
    for (auto& m : Decode<ClanServiceMessage>(kServiceKey + id)) AddServiceMessage(m);
    // Pending messages are taken over as stored, with no duplicate check, limit or effect on the
    // count.
    s.PendingMessages = Decode<ClanTextMessage>(kPendingKey + id);
    // The add calls above moved the count on from its old value, so it is replaced by a fresh
    // tally: an old count of 3 and two unread entries loaded give 2.
    int32_t unread = 0;
    for (const auto& m : s.Messages) unread += m->HasRead ? 0 : 1;
    for (const auto& m : s.ServiceMessages) unread += m->HasRead ? 0 : 1;
    SetUnreadCount(unread);
}

void ClanLocalStore::Save() {
    auto& s = S();
    // The keys end in the current player id, so Save must run while that id is still the one the
    // lists were loaded for.
    const std::string id = Quillory::MyPlayerInfo::PlayerId();
    Encode(kMessagesKey + id, s.Messages);
    Encode(kPendingKey + id, s.PendingMessages);
    Encode(kServiceKey + id, s.ServiceMessages);
}

// Finds the message by time rather than by pointer, so the argument may be a different object from
// the stored one. Both lists are searched, and in each the first match ends the search.
void ClanLocalStore::MarkRead(const ClanChatMessage& message) {
    auto& s = S();
    for (const auto& m : s.Messages) {
        if (Near(m->TimeStamp, message.TimeStamp, kTolerance)) {
            m->HasRead = true;
            SetUnreadCount(s.unreadCount - 1);
            break;
        }
    }
    for (const auto& m : s.ServiceMessages) {
        if (Near(m->TimeStamp, message.TimeStamp, kTolerance)) {
            m->HasRead = true;
            SetUnreadCount(s.unreadCount - 1);
            break;
        }
    }
}

void ClanLocalStore::RemoveJoinRequestsFor(const std::string& playerId) {
    auto& list = S().ServiceMessages;
    const auto before = list.size();
    std::erase_if(list, [&playerId](const ServicePtr& m) {
        return m->Action == ClanServiceAction::RequestToJoin && m->TargetID && *m->TargetID == playerId;
    });
    const auto removed = static_cast<int32_t>(before - list.size());
    if (removed > 0) SetUnreadCount(S().unreadCount - removed);
    // Raised even when nothing matched, so listeners must cope with a change that changed nothing.
    RaiseChanged();
}

void ClanLocalStore::RemoveAllJoinRequests() {
    auto& list = S().ServiceMessages;
    const auto before = list.size();
    std::erase_if(list, [](const ServicePtr& m) { return m->Action == ClanServiceAction::RequestToJoin; });
    SetUnreadCount(S().unreadCount - static_cast<int32_t>(before - list.size()));
    RaiseChanged();
}

void ClanLocalStore::DropJoinRequestsForRole(int32_t role) {
    // Acts only when the role given is plain member; other roles keep their requests.
    if (role != static_cast<int32_t>(Clans::ClanMember::Role::Member)) return;
    auto& list = S().ServiceMessages;
    int32_t unread = 0;
    // Unread requests are counted before the erase, since their flags are gone afterwards. With a
    // count of 5 and three requests, two of them unread, the result is 3.
    for (const auto& m : list) {
        if (m->Action == ClanServiceAction::RequestToJoin && !m->HasRead) ++unread;
    }
    std::erase_if(list, [](const ServicePtr& m) { return m->Action == ClanServiceAction::RequestToJoin; });
    SetUnreadCount(S().unreadCount - unread);
}

}  // namespace Quillory::Chat
