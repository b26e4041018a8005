#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "combat/visuals/ColorEntryCombatList.h"
#include "platform/render/Color.h"

namespace CombatConstructionSystem {

// The combat colour table, a configuration asset loaded once per client on first use.
class ColorStoragerCombatSystem {
public:
    static constexpr const char* ResourceName = "ColorStoragerCombatSystem";
    struct Statics {
        std::shared_ptr<ColorStoragerCombatSystem> loaded;
    };

    std::vector<ColorEntryCombatList> colors;

    // The loaded table (an empty one when the asset is missing or malformed, after a logged error).
    static ColorStoragerCombatSystem& Instance();
    // Magenta for a name that is not in the table.
    Render::Color Get(const std::string& name) const;
    bool Contains(const std::string& name) const { return colorsDictionary.count(name) > 0; }
    // Builds the dictionary; a later entry of the same name replaces an earlier one.
    void Build();

private:
    std::unordered_map<std::string, Render::Color> colorsDictionary;
};

void from_json(const Engine::Json& j, ColorStoragerCombatSystem& s);

}  // namespace CombatConstructionSystem
