#pragma once
#include <string>

namespace Quillory::Analytics {

// The application's files directory, asked of the Android bridge.
class AndroidFilesDir {
public:
    struct Result {
        bool ok = false;
        std::string directory;
        std::string explanation;
    };
    // A failure of the bridge itself is raised as std::logic_error naming "TryGetFilesDirName".
    static Result TryGetFilesDirName();
};

}  // namespace Quillory::Analytics
