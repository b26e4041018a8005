#pragma once
#include <functional>
#include <optional>
#include <string>

namespace Quillory {

// Whether this is the very first start of the application with a new progress.
class FirstLaunchInfo {
public:
    static constexpr const char* kKey = "FirstStart_NewProgress.Launched_WithId";

    struct Statics {
        // The local player id; wired to the local player facade by the composition.
        std::function<std::string()> localPlayerId;
        std::optional<bool> hadPlayerIdAtStart;
    };

    static void SetLocalPlayerIdSource(std::function<std::string()> source);
    // Whether the local player id was non-empty when first read in this run (read once).
    static bool HadPlayerIdAtStart();
    static bool NotLaunchedYet();
    static bool IsFirstLaunch() { return !HadPlayerIdAtStart() && NotLaunchedYet(); }
    static void MarkLaunched();
};

}  // namespace Quillory
