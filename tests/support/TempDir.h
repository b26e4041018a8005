#pragma once
#include <filesystem>
#include <string>

namespace Testing {

// A fresh folder of the test's own (a data root for scenes, templates and stores), removed at the end.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "quil");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& rel) const { return path_ / rel; }
    // Writes a file below the folder, making its parent folders.
    void Write(const std::string& rel, const std::string& text) const;

private:
    std::filesystem::path path_;
};

}  // namespace Testing
