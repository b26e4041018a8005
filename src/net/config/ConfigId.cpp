/*
 * Names come from a linear scan of kConfigIds; 13 gives "BattlePass", 30 gives "30".
 */
#include "net/config/ConfigId.h"

namespace Quillory {

std::string ToString(ConfigId id) {
    if (id == ConfigId::None) return "None";
    for (const auto& e : kConfigIds) {
        if (e.id == id) return std::string(e.name);
    }
    return std::to_string(static_cast<int32_t>(id));
}

}  // namespace Quillory
