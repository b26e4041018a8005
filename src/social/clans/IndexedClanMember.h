#pragma once
#include <cstdint>

#include "social/clans/ClanMember.h"

namespace Quillory::Clans {

// A copy of a member with its 1-based place in a ranked list.
class IndexedClanMember : public ClanMember {
public:
    IndexedClanMember(const ClanMember& member, int32_t position) : ClanMember(member), Position(position) {}

    int32_t Position = 0;
};

}  // namespace Quillory::Clans
