#pragma once
#include <string>

#include "platform/engine/Json.h"
#include "platform/render/Color.h"

namespace CombatConstructionSystem {

// One named colour of the combat colour table.
struct ColorEntryCombatList {
    std::string name;
    Render::Color colorEntries;
};

void from_json(const Engine::Json& j, ColorEntryCombatList& e);

}  // namespace CombatConstructionSystem
