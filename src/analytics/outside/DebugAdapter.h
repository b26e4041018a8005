/*
 * Declares an adapter that can be added to the composite beside the real services to show their
 * events in the log, with its shared instance held per world.
 */
#pragma once
#include <memory>

#include "analytics/outside/AnalyticsAdapter.h"

namespace Quillory::Analytics {

// Writes every event to the console.
class DebugAdapter : public AnalyticsAdapter {
public:
    struct Statics {
        std::shared_ptr<DebugAdapter> instance;
    };
    static std::shared_ptr<DebugAdapter> Instance();

    void LogEventUnchecked(const std::string& eventId) override;
    void LogEventUnchecked(const std::string& eventId, const AnalyticsParameters& parameters) override;
};

}  // namespace Quillory::Analytics
