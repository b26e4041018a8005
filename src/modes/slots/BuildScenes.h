#pragma once
#include <string>

namespace Quillory::GameModesSelection {

// The build's scene list ("scenes/index": {"scenes": [...]}), the only names a mode entry may load.
class BuildScenes {
public:
    static bool Contains(const std::string& sceneName);
};

}  // namespace Quillory::GameModesSelection
