/*
 * Parses the battle-pass document into its token rate and its seasons, each read by
 * BattlePassSeasonConfig.
 */
#include "progression/battlepass/BattlePassRootConfig.h"
#include "platform/engine/JsonText.h"

#include <stdexcept>

namespace Quillory {

BattlePassRootConfig BattlePassRootConfig::Parse(const std::string& text) {
    const auto j = Engine::JsonText::Parse(text);
    if (!j.is_object()) throw std::invalid_argument("the battle-pass document is not a JSON object");
    BattlePassRootConfig root;
    if (auto it = j.find("t"); it != j.end() && !it->is_null()) root.CountTokenInGem = it->get<int32_t>();
    if (auto it = j.find("lbp"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) throw std::invalid_argument("\"lbp\" is not a list");
        // Document order is kept. A season that fails to parse throws out of here, so no partial
        // list is returned.
        for (const auto& season : *it) root.ListBattlePassSettings.push_back(BattlePassSeasonConfig::FromJson(season));
    }
    return root;
}

}  // namespace Quillory
