/*
 * Supplies the level that opens clans, from the remote document if loaded and else the default,
 * and converts that document to and from JSON.
 */
#include "social/clans/ClansBalance.h"

#include <stdexcept>

#include "net/config/RemoteConfigs.h"

namespace Quillory::Clans {

int32_t ClansBalance::CurrentLevelOpenClans() {
    const auto* value = RemoteConfigs::Instance() ? RemoteConfigs::ClansBalance<ClansBalance>() : nullptr;
    return value ? value->LevelOpenClans : kDefaultLevelOpenClans;
}

void to_json(Engine::Json& j, const ClansBalance& b) { j = Engine::Json{{"l", b.LevelOpenClans}}; }

void from_json(const Engine::Json& j, ClansBalance& b) {
    if (!j.is_object()) throw std::invalid_argument("Expected a JSON object for the clans balance.");
    // Starts from the defaults, so {"l": 8} gives 8, while {} and {"l": null} give 5 whatever b
    // held before.
    b = ClansBalance();
    if (auto it = j.find("l"); it != j.end() && !it->is_null()) b.LevelOpenClans = it->get<int32_t>();
}

}  // namespace Quillory::Clans
