#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/Json.h"
#include "platform/ui/Color.h"

namespace Quillory {

// Named colours shared by the interface and the visuals ("Rarity/Epic", ...), loaded once from
// "ColorsStorage" (per world). A key is the list's name, "/" and the entry's name.
class ColorsStorage {
public:
    static constexpr const char* kResourcePath = "ColorsStorage";
    struct Statics {
        std::shared_ptr<ColorsStorage> instance;
    };

    static ColorsStorage& Instance();
    // White when the key is missing.
    static Gui::Color GetColor(const std::string& key);
    static bool TryGetColor(const std::string& key, Gui::Color& out);
    static bool HasColor(const std::string& key);

    // Builds the map from the asset's lists; a repeated key keeps its first colour (logged).
    void Build(const Engine::Json& doc);

private:
    std::unordered_map<std::string, Gui::Color> colors_;
};

}  // namespace Quillory
