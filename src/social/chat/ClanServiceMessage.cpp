/*
 * Turns a clan event into a line for the chat and to and from JSON. The action arrives as a plain
 * number and goes through ClanServiceActionOf in both the constructor and ReadJson, so Action
 * holds a listed value by either path. ToString then picks the sentence by Action and fills in the
 * names. Sender, text, time and read state are left to ClanChatMessage, whose JSON methods run
 * first.
 */
#include "social/chat/ClanServiceMessage.h"

#include "platform/localisation/Localization.h"
#include "social/clans/ClanMember.h"
#include "core/tools/NicknameText.h"

namespace Quillory::Chat {

using Localisation::Localization;
using Role = Clans::ClanMember::Role;

// In targetName(std::move(targetName)) the outer name is the field and the inner one the
// parameter. An unlisted action, such as 5, becomes None, and its line then reads as empty text.
ClanServiceMessage::ClanServiceMessage(double time, std::optional<std::string> senderId,
                                       std::optional<std::string> senderName, std::optional<std::string> targetId,
                                       std::optional<std::string> targetName, std::optional<std::string> text,
                                       int64_t action, bool read)
    : ClanChatMessage(time, std::move(senderId), std::move(senderName), std::move(text), read),
      TargetID(std::move(targetId)), targetName(std::move(targetName)), Action(ClanServiceActionOf(action)) {}

std::string ClanServiceMessage::TargetDisplayName() const { return NicknameText::StripMarkup(NameOf(TargetID, targetName)); }

// Joining and leaving name the sender, banishing names both players, and role changes and join
// requests name only the target. A member and a leader share key_0745 and differ in the role
// label; an admin has a key of its own.
std::string ClanServiceMessage::ToString() const {
    switch (Action) {
        case ClanServiceAction::JoinedClan:
            return Localization::Format("key_0742", SenderDisplayName());
        case ClanServiceAction::LeftClan:
            return Localization::Format("key_0744", SenderDisplayName());
        case ClanServiceAction::BanishedFromClan:
            return Localization::Format("key_0743", SenderDisplayName(), TargetDisplayName());
        case ClanServiceAction::BecomeAdmin:
            return Localization::Format("key_0746", TargetDisplayName(), Clans::ClanMember::ColouredRoleLabel(Role::Admin));
        case ClanServiceAction::BecomeMember:
            return Localization::Format("key_0745", TargetDisplayName(), Clans::ClanMember::ColouredRoleLabel(Role::Member));
        case ClanServiceAction::BecomeLeader:
            return Localization::Format("key_0745", TargetDisplayName(),
                                        Clans::ClanMember::ColouredRoleLabel(Role::ClanLeader));
        case ClanServiceAction::RequestToJoin:
            return Localization::Format("key_0747", TargetDisplayName());
        case ClanServiceAction::None:
            break;
    }
    // Reached for None, so a message whose action was not recognised gives an empty string.
    return std::string();
}

Engine::Json ClanServiceMessage::ToJsonValue() const {
    Engine::Json j = ClanChatMessage::ToJsonValue();
    // An absent id or name is written as null, which ReadJson passes over because it accepts only
    // strings; a fresh object read back thus has the field unset again.
    j["target_id"] = TargetID ? Engine::Json(*TargetID) : Engine::Json(nullptr);
    j["target_name"] = targetName ? Engine::Json(*targetName) : Engine::Json(nullptr);
    j["action"] = static_cast<int32_t>(Action);
    return j;
}

// Keys that are missing or of the wrong type leave their fields as they were, so reading into a
// used object can keep old values.
void ClanServiceMessage::ReadJson(const Engine::Json& j) {
    ClanChatMessage::ReadJson(j);
    if (!j.is_object()) return;
    if (auto it = j.find("target_id"); it != j.end() && it->is_string()) TargetID = it->get<std::string>();
    if (auto it = j.find("target_name"); it != j.end() && it->is_string()) targetName = it->get<std::string>();
    if (auto it = j.find("action"); it != j.end()) {
        // A number outside the list still overwrites Action, with None; only a value that gives no
        // integer leaves it alone.
        if (auto v = Engine::IntegerOf<int64_t>(*it)) Action = ClanServiceActionOf(*v);
    }
}

}  // namespace Quillory::Chat
