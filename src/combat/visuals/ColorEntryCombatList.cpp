/*
 * Reads one named colour from JSON, looking up both the name and colorEntries keys.
 */
#include "combat/visuals/ColorEntryCombatList.h"

namespace CombatConstructionSystem {

void from_json(const Engine::Json& j, ColorEntryCombatList& e) {
    e.name = j.at("name").get<std::string>();
    e.colorEntries = j.at("colorEntries").get<Render::Color>();
}

}  // namespace CombatConstructionSystem
