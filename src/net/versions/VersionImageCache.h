#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Quillory {

// The disk cache of the version-change images. A file is named by the SHA-256 of its URL inside
// the cache folder, so no URL can reach outside it; only https URLs are cached, within a size
// cap. The list of cached URLs is kept in the plain preference store ("new_version_images").
class VersionImageCache {
public:
    struct Statics {
        // Empty: no cache (nothing is written or read).
        std::filesystem::path folder;
        uint64_t maxImageBytes = 4u * 1024u * 1024u;
        uint64_t maxTotalBytes = 32u * 1024u * 1024u;
    };
    static constexpr const char* kListKey = "new_version_images";

    static Statics& S();
    static void SetFolder(const std::filesystem::path& folder) { S().folder = folder; }

    // The file of the URL, or empty when there is no folder or the URL is not https.
    static std::filesystem::path PathFor(const std::string& url);
    static bool Exists(const std::string& url);
    static std::optional<std::vector<uint8_t>> Read(const std::string& url);
    // Writes the bytes and lists the URL; false (logged) when refused or failed.
    static bool Write(const std::string& url, const std::vector<uint8_t>& bytes);
    // Deletes the file (errors ignored); the list is left to the caller.
    static void DeleteFile(const std::string& url);
    // Starts a download of the URL into the cache (no keep-alive, no HTTP cache).
    static void Download(const std::string& url);

    static std::vector<std::string> List();
    static void StoreList(const std::vector<std::string>& urls);

private:
    static bool Inside(const std::filesystem::path& path);
    static uint64_t FolderBytes();
};

}  // namespace Quillory
