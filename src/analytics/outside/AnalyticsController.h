#pragma once
#include <string>

namespace Quillory::Analytics {

// Builds and registers the outside analytics adapters once, when the sign-in scene has loaded.
class AnalyticsController {
public:
    struct Statics {
        bool initialized = false;
    };
    // Each step is guarded: a failing one is logged and the later ones still run. Later calls do nothing.
    static void InitializeAnalytics();
    static std::string GetUserId();
};

}  // namespace Quillory::Analytics
