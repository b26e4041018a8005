/*
 * Loads the colour table on first use and answers lookups by name. The JSON reader fills only the
 * colors list; Build() then turns it into the dictionary that Get() searches, so later changes to
 * the list stay unseen until Build() runs again.
 */
#include "combat/visuals/ColorStoragerCombatSystem.h"

#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace CombatConstructionSystem {

void from_json(const Engine::Json& j, ColorStoragerCombatSystem& s) {
    s.colors = j.at("colors").get<std::vector<ColorEntryCombatList>>();
}

ColorStoragerCombatSystem& ColorStoragerCombatSystem::Instance() {
    auto& s = Engine::World::Current().Statics<ColorStoragerCombatSystem>();
    if (!s.loaded) {
        auto asset = Engine::Resources::Current().Load<ColorStoragerCombatSystem>(ResourceName);
        // Copies the asset, so Build() changes this table's own copy. An empty fallback is stored
        // too, which means a failed load is not retried while these statics live.
        s.loaded = asset ? std::make_shared<ColorStoragerCombatSystem>(*asset)
                         : std::make_shared<ColorStoragerCombatSystem>();
        s.loaded->Build();
    }
    return *s.loaded;
}

void ColorStoragerCombatSystem::Build() {
    colorsDictionary.clear();
    for (const auto& e : colors) colorsDictionary[e.name] = e.colorEntries;
}

Render::Color ColorStoragerCombatSystem::Get(const std::string& name) const {
    auto it = colorsDictionary.find(name);
    return it == colorsDictionary.end() ? Render::Color::Magenta() : it->second;
}

}  // namespace CombatConstructionSystem
