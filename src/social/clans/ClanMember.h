#pragma once
#include <cstdint>
#include <string>

#include "lobby/players/PlayerPublicInfo.h"
#include "platform/engine/Json.h"

namespace Quillory::Clans {

// A clan member: a player's public record plus the role and the time of joining.
class ClanMember : public Lobby::PlayerPublicInfo {
public:
    enum class Role : int32_t { None = -1, Member = 0, ClanLeader = 1, Admin = 2 };

    ClanMember() = default;
    ClanMember(std::optional<std::string> id, const Engine::Json* wire);
    ClanMember(const ClanMember& other) = default;
    ClanMember& operator=(const ClanMember& other) = default;

    // The base parse, then "role" (an unknown value is None) and "join_time" when they are integers.
    void Parse(const Engine::Json& wire) override;
    void CopyPublicInfo(const Lobby::PlayerPublicInfo& other);

    Role ClanRole() const { return role_; }
    void SetClanRole(Role role) { role_ = role; }
    int32_t JoinClanTime() const { return joinClanTime_; }
    void SetJoinClanTime(int32_t time) { joinClanTime_ = time; }

    int32_t Rank = 0;
    bool IsLeader = false;

    static Role RoleFromNumber(int64_t value);
    static std::string RoleLabel(Role role);
    // The label in the toolkit's colour mark-up of the role.
    static std::string ColouredRoleLabel(Role role);
    std::string RoleLabel() const { return RoleLabel(role_); }
    std::string ColouredRoleLabel() const { return ColouredRoleLabel(role_); }

    // The public record's own members plus "role" and "join_time".
    Engine::Json ToJsonValue() const;
    std::string ToJson() const { return ToJsonValue().dump(); }

private:
    Role role_ = Role::None;
    int32_t joinClanTime_ = 0;
};

}  // namespace Quillory::Clans
