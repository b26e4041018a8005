#pragma once
#include <cstdint>
#include <string>

namespace Quillory::Abilities {

// An ability as the in-match buttons and the bots see it: its icons (texture paths) and price.
struct AbbilityInfo {
    std::string ID;
    std::string abilitiIcon;
    std::string abilitiIconCharged;
    int32_t price = 0;
};

}  // namespace Quillory::Abilities
