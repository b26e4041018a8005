/*
 * Holds the behaviour of one clan chat line: finding the name to show, removing mark-up for
 * display, and turning the line into JSON and back. The fields keep the raw text; mark-up is
 * stripped only on the way to the views, so the JSON holds the text unchanged.
 */
#include "social/chat/ClanChatMessage.h"

#include "lobby/players/PlayersInfoService.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "core/tools/NicknameText.h"

namespace Quillory::Chat {

namespace {

Engine::Json TextOrNull(const std::optional<std::string>& s) { return s ? Engine::Json(*s) : Engine::Json(nullptr); }

void ReadText(const Engine::Json& j, const char* key, std::optional<std::string>& out) {
    // A null or a value of another type leaves out untouched. Together with TextOrNull, an unset
    // id is written as null and read back as unset.
    if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
}

}  // namespace

ClanChatMessage::ClanChatMessage(double time, std::optional<std::string> senderId, std::optional<std::string> senderName,
                                 std::optional<std::string> text, bool read)
    : TextMessage(text.value_or("")), TimeStamp(time), HasRead(read), SenderID(std::move(senderId)),
      senderName(std::move(senderName)) {}

std::string ClanChatMessage::NameOf(const std::optional<std::string>& playerId, const std::optional<std::string>& fallback) {
    // The own id is checked first, so the player's current nickname wins over the name stored with
    // the message.
    if (playerId && !playerId->empty() && *playerId == Quillory::MyPlayerInfo::PlayerId()) {
        return Player::MyPlayerInfo::Nickname();
    }
    if (playerId && Lobby::PlayersInfoService::Exists()) {
        if (const auto* info = Lobby::PlayersInfoService::Instance().Get(*playerId); info && info->Nick) return *info->Nick;
    }
    if (fallback && !fallback->empty()) return *fallback;
    return "Unknown";
}

std::string ClanChatMessage::SenderDisplayName() const { return NicknameText::StripMarkup(NameOf(SenderID, senderName)); }

// Goes through the virtual ToString, so a derived class that builds its own text gets it stripped
// as well.
std::string ClanChatMessage::DisplayText() const { return NicknameText::StripMarkup(ToString()); }

Engine::Json ClanChatMessage::ToJsonValue() const {
    return Engine::Json{{"text", TextMessage},
                        {"time", TimeStamp},
                        {"read", HasRead},
                        {"sender_id", TextOrNull(SenderID)},
                        {"sender_name", TextOrNull(senderName)}};
}

void ClanChatMessage::ReadJson(const Engine::Json& j) {
    if (!j.is_object()) return;
    if (auto it = j.find("text"); it != j.end() && it->is_string()) TextMessage = it->get<std::string>();
    // Each field is checked for its type before get, which would throw on a mismatch.
    if (auto it = j.find("time"); it != j.end() && it->is_number()) TimeStamp = it->get<double>();
    if (auto it = j.find("read"); it != j.end() && it->is_boolean()) HasRead = it->get<bool>();
    ReadText(j, "sender_id", SenderID);
    ReadText(j, "sender_name", senderName);
}

}  // namespace Quillory::Chat
