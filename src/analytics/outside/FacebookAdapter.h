#pragma once
#include <memory>

#include "analytics/outside/AnalyticsAdapter.h"

namespace Quillory::Analytics {

// Facebook app events, through the facade; a service error is logged and goes no further.
class FacebookAdapter : public AnalyticsAdapter {
public:
    struct Statics {
        std::shared_ptr<FacebookAdapter> instance;
    };
    static std::shared_ptr<FacebookAdapter> Instance();

    void LogEventUnchecked(const std::string& eventId) override;
    void LogEventUnchecked(const std::string& eventId, const AnalyticsParameters& parameters) override;
};

}  // namespace Quillory::Analytics
