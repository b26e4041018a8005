#pragma once
#include <string>
#include <vector>

#include "net/versions/VersionChange.h"

namespace Quillory {

// The server's answer to the version question, parsed. A failure is logged and leaves the
// defaults: current, no newer store version, no changes.
struct VersionInfo {
    bool IsCurrent = true;
    bool HasNewerStoreVersion = false;
    std::string ShopVersion;
    std::vector<VersionChange> Changes;

    static VersionInfo Parse(const std::string& text);
};

}  // namespace Quillory
