/*
 * Maps each squad member status to a fixed name and to a localisation key, and joins the two in
 * Text, which falls back from the key to the name.
 */
#include "social/party/SquadStatusTexts.h"

#include "platform/localisation/Localization.h"

namespace Quillory::Party {

// The switch has no default, so a compiler can warn when a new status lacks a case; the final
// return covers values outside the enum.
const char* NameOf(SquadMemberStatus status) {
    switch (status) {
        case SquadMemberStatus::None: return "None";
        case SquadMemberStatus::InLobby: return "InLobby";
        case SquadMemberStatus::Ready: return "Ready";
        case SquadMemberStatus::ChoosingCat: return "ChoosingCat";
        case SquadMemberStatus::ChoosingMode: return "ChoosingMode";
        case SquadMemberStatus::MatchFounded: return "MatchFounded";
        case SquadMemberStatus::InBattle: return "InBattle";
    }
    return "None";
}

const char* SquadStatusTexts::Key(SquadMemberStatus status) {
    switch (status) {
        case SquadMemberStatus::None: return "key_0358";
        case SquadMemberStatus::InLobby: return "key_0238";
        case SquadMemberStatus::Ready: return "key_0359";
        case SquadMemberStatus::ChoosingCat: return "key_0360";
        case SquadMemberStatus::ChoosingMode: return "key_0361";
        case SquadMemberStatus::InBattle: return "key_0239";
        case SquadMemberStatus::MatchFounded: break;
    }
    return nullptr;
}

// Ready looks up key_0359, while MatchFounded has no key and yields the plain text "MatchFounded".
std::string SquadStatusTexts::Text(SquadMemberStatus status) {
    const char* key = Key(status);
    return key ? Localisation::Localization::Get(key) : std::string(NameOf(status));
}

}  // namespace Quillory::Party
