#include "progress/analytics/InhouseAnalytics.h"

#include "platform/engine/World.h"
#include "progress/sync/ProgressOperations.h"

namespace Quillory::Analytics {

InhouseAnalytics& InhouseAnalytics::Instance() {
    return Engine::World::Current().Get<InhouseAnalytics>();
}

void InhouseAnalytics::Send(int32_t eventId, const Engine::Json& parameters) {
    if (!enabled || excluded.count(eventId) > 0) return;
    ProgressOperations::SendAnalyticsEvent(eventId, parameters);
}

void InhouseAnalytics::SendLevelUp(int32_t gems, int32_t cards, int32_t level) {
    if (!enabled) return;
    Send(kLevelUp, Engine::Json{{"gems", gems}, {"cards", cards}, {"level", level}});
}

}  // namespace Quillory::Analytics
