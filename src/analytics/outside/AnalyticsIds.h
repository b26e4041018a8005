#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "analytics/outside/CompositeAnalyticsAdapter.h"

namespace Quillory::Analytics {

// The outside services' identifiers (from the build configuration) and the shared composite.
class AnalyticsIds {
public:
    struct Statics {
        std::shared_ptr<CompositeAnalyticsAdapter> instance;
    };

    // The build's target platform code (8 Apple phone, 11 Android).
    static int32_t PlatformCode();
    static std::string StoreAppId();
    static std::string AttributionDevKey();
    static std::string FlurryApiKey();
    // Created on first use with LogAndHandle as its exception handler.
    static CompositeAnalyticsAdapter& Instance();
    // Logs the error and reports it handled.
    static bool LogAndHandle(std::exception_ptr error);
};

}  // namespace Quillory::Analytics
