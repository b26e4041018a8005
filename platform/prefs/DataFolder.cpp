/*
 * Picks the data folder from the first source that is set and not empty, and makes it on disk;
 * Resolve only works out a path, and Ensure creates it.
 */
#include "platform/prefs/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace Engine {

namespace {
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

std::filesystem::path DataFolder::Resolve(const std::string& flagValue) {
    if (!flagValue.empty()) return flagValue;
    if (auto v = Env("QUILLORY_DATA_DIR"); !v.empty()) return v;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (auto v = Env("XDG_DATA_HOME"); !v.empty() && std::filesystem::path(v).is_absolute()) {
        return std::filesystem::path(v) / "quillory";
    }
    if (auto home = Env("HOME"); !home.empty()) return std::filesystem::path(home) / ".local" / "share" / "quillory";
    // With no HOME either, the folder lies under the working directory.
    return std::filesystem::path(".quillory");
}

bool DataFolder::Ensure(const std::filesystem::path& folder, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    // False with no error means the folder was there by now, which counts as success.
    if (!fs::create_directories(folder, ec) && ec) {
        error = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    // A folder found by the check above keeps the permissions it had.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return true;
}

}  // namespace Engine
