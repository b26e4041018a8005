#pragma once
#include <cstdint>
#include <string>

#include <tsl/ordered_map.h>

#include "social/party/SquadMemberStatus.h"

namespace Quillory::Party {

// The cat (character) and skin a member has selected.
struct SquadCatChoice {
    int32_t cat = 0;  // the cat item id
    std::string skin;
};

// The mode and map a member has proposed.
struct SquadModeChoice {
    int32_t mode = -1;  // -1 until set
    std::string map;
};

// The squad's per-member sections, each keyed by player id.
class SquadMemberData {
public:
    tsl::ordered_map<std::string, SquadMemberStatus> statuses;
    tsl::ordered_map<std::string, SquadCatChoice> cats;
    tsl::ordered_map<std::string, std::string> shortMessages;  // already translated
    // target member → (suggester → suggested cat item id)
    tsl::ordered_map<std::string, tsl::ordered_map<std::string, int32_t>> catRecommendations;
    tsl::ordered_map<std::string, SquadModeChoice> modeProposals;

    SquadMemberData();
    void Clear();
};

}  // namespace Quillory::Party
