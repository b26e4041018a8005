#pragma once
#include <string>

namespace Quillory::Match {
class PlayerCharacterView;
}

namespace Quillory {

// Puts a skin on a character in a match: its battle materials on the main renderers and, for a
// skin with its own meshes, those meshes driven by the character's own skeleton.
class PlayerCharacterSkin {
public:
    // Nothing for an empty name, a name with "Default" or an unknown skin.
    static void Apply(Match::PlayerCharacterView& view, const std::string& skinName);
    // "AltSkinsModels/{skin}/{model}", with "_battle" for Zirir's skins.
    static std::string ModelPath(const std::string& character, const std::string& skinName, const std::string& model);
};

}  // namespace Quillory
