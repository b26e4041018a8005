#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "modes/GameModeSlotInfo.h"
#include "platform/engine/Json.h"
#include "social/party/SquadMemberData.h"
#include "social/party/SquadMemberStatus.h"

namespace Quillory::Party {

// The client's copy of the squad the server owns, refilled by every squad status.
class SquadInfo {
public:
    // The most members a squad object may list; more is not a squad this client plays in.
    static constexpr size_t kMaxMembers = 16;

    std::string id;  // empty outside a squad
    std::string name;
    std::string master;
    std::string chatId;
    Modes::GameModeSlotInfo mode;
    std::vector<std::string> memberIds;  // the local player first
    Engine::Json params = Engine::Json::object();
    SquadMemberData data;
    int64_t delTime = 0;
    int32_t previousMemberCount = 0;
    bool start = false;
    bool membersChanged = false;

    SquadInfo() { memberIds.reserve(4); }

    // Why a squad object cannot be applied; empty when it can. Nothing is applied from such a one.
    static std::string Invalid(const Engine::Json& payload);
    // Fills the squad from a squad object; false (nothing changed) when the object is invalid.
    bool Parse(const Engine::Json& payload);
    void Clear();

    SquadMemberStatus GetMember(const std::string& playerId) const;
    bool HasMember(const std::string& playerId) const;
    bool AllMembersReady() const { return All(SquadMemberStatus::Ready); }
    bool AllMembersMatchFound() const { return All(SquadMemberStatus::MatchFounded); }
    bool IsMaster(const std::string& playerId) const { return !master.empty() && master == playerId; }
    // The member's chosen cat and skin; none when the squad holds no choice for the member.
    const SquadCatChoice* CatOf(const std::string& playerId) const;

private:
    bool All(SquadMemberStatus status) const;
    void ParseData(const Engine::Json& data);
};

}  // namespace Quillory::Party
