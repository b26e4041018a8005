#include "analytics/AnalyticsModule.h"

#include "analytics/InhouseAnalyticsController.h"
#include "analytics/ShopVisitAnalytics.h"

namespace Quillory::Analytics {

void AnalyticsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    InhouseAnalyticsController::Register(registry);
    ShopVisitAnalytics::Register(registry);
}

}  // namespace Quillory::Analytics
