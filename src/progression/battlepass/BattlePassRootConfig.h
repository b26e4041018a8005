#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "progression/battlepass/BattlePassSeasonConfig.h"

namespace Quillory {

// The battle-pass document (configuration 13): the seasons in the order the choice walks them.
struct BattlePassRootConfig {
    int32_t CountTokenInGem = 0;                             // "t"
    std::vector<BattlePassSeasonConfig> ListBattlePassSettings;  // "lbp"

    // Throws on text that is not such a document; unknown members are ignored.
    static BattlePassRootConfig Parse(const std::string& text);
};

}  // namespace Quillory
