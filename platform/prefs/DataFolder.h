#pragma once
#include <filesystem>
#include <string>

namespace Engine {

// The client's data folder: the --data-dir value when given, else QUILLORY_DATA_DIR, else
// $XDG_DATA_HOME/quillory, else ~/.local/share/quillory.
class DataFolder {
public:
    static std::filesystem::path Resolve(const std::string& flagValue = "");
    // Creates the folder (owner-only access) when missing; false when it cannot be made.
    static bool Ensure(const std::filesystem::path& folder, std::string& error);
};

}  // namespace Engine
