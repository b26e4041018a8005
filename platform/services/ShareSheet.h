#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace Services {

// What one share hands to the platform: files and an optional text.
struct ShareRequest {
    std::vector<std::filesystem::path> files;
    std::string text;

    ShareRequest& AddFile(const std::filesystem::path& path) {
        files.push_back(path);
        return *this;
    }
};

// The platform's share sheet: headless, it records what it was asked to share. Like the device's,
// it refuses (throws std::runtime_error) an empty request or a file that does not exist, and a
// test can make it refuse every request.
class ShareSheet {
public:
    struct Statics {
        std::vector<ShareRequest> shared;
        std::string failure;  // when set, every Show throws with it
    };

    static void Show(const ShareRequest& request);
    static const std::vector<ShareRequest>& Shared();
    static void SetFailure(std::string reason);
};

}  // namespace Services
