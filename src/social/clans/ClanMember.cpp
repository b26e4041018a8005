/*
 * Reads a clan member from server JSON, writes it back, and turns its role into label text.
 * Parsing runs the public record's own parse first and then adds role and join time. Writing
 * follows the same order, so the keys "role" and "join_time" go both ways.
 */
#include "social/clans/ClanMember.h"

#include "platform/localisation/Localization.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Clans {

ClanMember::ClanMember(std::optional<std::string> id, const Engine::Json* wire) : Lobby::PlayerPublicInfo(std::move(id), nullptr) {
    // The base constructor cannot reach this class's parse, so it runs here.
    if (wire) Parse(*wire);
}

// A key that is missing or has no readable integer leaves the field as it was, so parsing again
// over a filled member keeps its old role. A role of 2 gives Admin, while 7 is readable but
// unknown and gives None.
void ClanMember::Parse(const Engine::Json& wire) {
    Lobby::PlayerPublicInfo::Parse(wire);
    if (!wire.is_object()) return;
    if (auto it = wire.find("role"); it != wire.end()) {
        if (auto v = Engine::IntegerOf<int64_t>(*it)) role_ = RoleFromNumber(*v);
    }
    if (auto it = wire.find("join_time"); it != wire.end()) {
        if (auto v = Engine::IntegerOf<int32_t>(*it)) joinClanTime_ = *v;
    }
}

// Takes over the nickname and trophies only; id, role and join time stay this member's own.
void ClanMember::CopyPublicInfo(const Lobby::PlayerPublicInfo& other) {
    Nick = other.Nick;
    SetTrophiesCount(other.TrophiesCount());
}

ClanMember::Role ClanMember::RoleFromNumber(int64_t value) {
    switch (value) {
        case 0:
            return Role::Member;
        case 1:
            return Role::ClanLeader;
        case 2:
            return Role::Admin;
        default:
            return Role::None;
    }
}

std::string ClanMember::RoleLabel(Role role) {
    switch (role) {
        case Role::Member:
            return Localisation::Localization::Get("key_0047");
        case Role::ClanLeader:
            return Localisation::Localization::Get("key_0045");
        case Role::Admin:
            return Localisation::Localization::Get("key_0046");
        case Role::None:
            return "None";
    }
    // Reached only by a value outside the enum, such as a role cast from a raw number: 5 gives the
    // text "5".
    return std::to_string(static_cast<int32_t>(role));
}

std::string ClanMember::ColouredRoleLabel(Role role) {
    const char* colour = role == Role::ClanLeader ? "[C438FF]" : role == Role::Admin ? "[3883FF]" : "[D3D3D3]";
    return colour + RoleLabel(role) + "[-]";
}

Engine::Json ClanMember::ToJsonValue() const {
    Engine::Json j = Engine::JsonText::Parse(Lobby::PlayerPublicInfo::ToJson());
    // Written as a number so that RoleFromNumber can read it back; None goes out as -1, which its
    // default case turns into None again.
    j["role"] = static_cast<int32_t>(role_);
    j["join_time"] = joinClanTime_;
    return j;
}

}  // namespace Quillory::Clans
