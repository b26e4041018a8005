/*
 * Passes the registry to the in-house controller and the shop-visit timer, each registering itself
 * under its own name.
 */
#include "analytics/AnalyticsComponents.h"

#include "analytics/InhouseAnalyticsController.h"
#include "analytics/ShopVisitAnalytics.h"

namespace Quillory::Analytics {

void AnalyticsComponents::Register(Engine::ComponentRegistry& registry) {
    InhouseAnalyticsController::Register(registry);
    ShopVisitAnalytics::Register(registry);
}

}  // namespace Quillory::Analytics
