/*
 * Forwards events to the Facebook facade and logs standard exceptions here, so the composite's
 * error handler does not see them. Anything thrown that is not a std::exception still passes
 * through to the caller.
 */
#include "analytics/outside/FacebookAdapter.h"

#include "analytics/outside/FacebookFacade.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Quillory::Analytics {

std::shared_ptr<FacebookAdapter> FacebookAdapter::Instance() {
    auto& s = Engine::World::Current().Statics<FacebookAdapter>();
    if (!s.instance) s.instance = std::make_shared<FacebookAdapter>();
    return s.instance;
}

void FacebookAdapter::LogEventUnchecked(const std::string& eventId) {
    try {
        FacebookFacade::Instance().LogAppEvent(eventId, std::nullopt, nullptr);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

void FacebookAdapter::LogEventUnchecked(const std::string& eventId, const AnalyticsParameters& parameters) {
    try {
        // The facade gets a pointer to the caller's parameters; the form without parameters passes
        // null instead.
        FacebookFacade::Instance().LogAppEvent(eventId, std::nullopt, &parameters);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

}  // namespace Quillory::Analytics
