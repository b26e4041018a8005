#pragma once
#include <map>
#include <string>
#include <vector>

#include "social/party/SquadMemberStatus.h"

namespace Quillory {

// The current squad as the lobby's squad views read it: its id, its master, its members in order and
// what each member has chosen.
class SquadInfo {
public:
    struct Member {
        SquadMemberStatus status = SquadMemberStatus::None;
        std::string character;  // the chosen cat's item name; empty: no choice
        std::string skin;
    };

    std::string id;  // empty outside a squad
    std::string master;
    std::vector<std::string> memberIds;
    std::map<std::string, Member> members;

    const Member* GetMember(const std::string& playerId) const;
    bool IsMaster(const std::string& playerId) const { return !master.empty() && master == playerId; }
};

}  // namespace Quillory
