#include "social/party/SquadInfo.h"

namespace Quillory {

const SquadInfo::Member* SquadInfo::GetMember(const std::string& playerId) const {
    auto it = members.find(playerId);
    return it == members.end() ? nullptr : &it->second;
}

}  // namespace Quillory
