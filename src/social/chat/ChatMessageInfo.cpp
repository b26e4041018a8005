/*
 * Turns a pushed JSON message into sender, room, text and time, and derives what a view shows from
 * them. IsWellFormed has to accept the JSON before the constructor runs, because the constructor
 * looks its four keys up without checking that they exist. Ownership and display name are worked
 * out at each call, while the local time is kept after its first use.
 */
#include "social/chat/ChatMessageInfo.h"

#include "core/time/HollTime.h"
#include "lobby/players/PlayersInfoService.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"

namespace Quillory::Chat {

namespace {

// Dumping a string would keep its quotes, so strings are taken directly; the number 42 becomes
// "42".
std::string TextOf(const Engine::Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return std::string();
    return v.dump();
}

}  // namespace

bool ChatMessageInfo::IsWellFormed(const Engine::Json& m) {
    if (!m.is_object()) return false;
    for (const char* key : {"player", "msg", "chat_id", "time"})
        if (!m.contains(key)) return false;
    const auto& player = m["player"];
    if (!player.is_null() && !player.is_object()) return false;
    // A null or empty player passes as a message without a sender; one with content must carry a
    // usable id.
    if (player.is_object() && !player.empty()) {
        const auto id = player.find("id");
        if (id == player.end() || !(id->is_string() || id->is_number_integer())) return false;
    }
    const auto& time = m["time"];
    return time.is_number_integer() || time.is_number_unsigned();
}

ChatMessageInfo::ChatMessageInfo(const Engine::Json& m) {
    const auto& player = m["player"];
    if (player.is_object() && !player.empty()) {
        SenderId = TextOf(player["id"]);
        if (const auto name = player.find("name"); name != player.end()) SenderName = TextOf(*name);
    }
    Text = TextOf(m["msg"]);
    ChatId = TextOf(m["chat_id"]);
    const auto& time = m["time"];
    if (time.is_number_integer()) Time = time.get<int64_t>();
}

bool ChatMessageInfo::IsMine() const { return SenderId.has_value() && *SenderId == MyPlayerInfo::PlayerId(); }

std::string ChatMessageInfo::SenderDisplayName() const {
    if (IsMine()) return Player::MyPlayerInfo::Nickname();
    if (SenderId && Lobby::PlayersInfoService::Exists()) {
        const auto& infos = Lobby::PlayersInfoService::Instance().Infos;
        // A cached entry may hold no info, or a nick that is unset or empty; each falls through to
        // the sent name.
        if (const auto it = infos.find(*SenderId); it != infos.end() && it->second && it->second->Nick && !it->second->Nick->empty())
            return *it->second->Nick;
    }
    return SenderName.empty() ? std::string("Unknown") : SenderName;
}

Engine::DateTime ChatMessageInfo::LocalTime() const {
    // Time is read on the first call only.
    if (!localTime_) localTime_ = Core::HollTime::FromUnixSeconds(Time).ToLocalTime();
    return *localTime_;
}

Engine::TimeSpan ChatMessageInfo::Age() const { return Engine::DateTime::Now() - LocalTime(); }

}  // namespace Quillory::Chat
