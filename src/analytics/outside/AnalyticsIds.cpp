/*
 * Supplies the identifiers the outside analytics services need and holds the one composite adapter
 * that events are sent through. Ids that differ by store are picked by the build's platform code,
 * and the composite sits in the current world's statics with LogAndHandle as its error handler.
 */
#include "analytics/outside/AnalyticsIds.h"

#include "core/platform/StorePlatform.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/services/AndroidDevice.h"

namespace Quillory::Analytics {

int32_t AnalyticsIds::PlatformCode() { return Core::StorePlatform::TargetPlatform; }

std::string AnalyticsIds::StoreAppId() {
    switch (PlatformCode()) {
        case Core::StorePlatform::IPhonePlatformCode: return QUIL_APPLE_APP_ID;
        case Core::StorePlatform::AndroidPlatformCode: return Services::AndroidDevice::Current().packageName;
        // Any other platform gets an empty id instead of an error, so callers must expect one.
        default: return {};
    }
}

std::string AnalyticsIds::AttributionDevKey() { return QUIL_ATTRIBUTION_DEV_KEY; }

std::string AnalyticsIds::FlurryApiKey() {
    switch (PlatformCode()) {
        case Core::StorePlatform::IPhonePlatformCode: return QUIL_FLURRY_API_KEY_IOS;
        case Core::StorePlatform::AndroidPlatformCode: return QUIL_FLURRY_API_KEY_ANDROID;
        default: return {};
    }
}

CompositeAnalyticsAdapter& AnalyticsIds::Instance() {
    auto& s = Engine::World::Current().Statics<AnalyticsIds>();
    if (!s.instance) s.instance = std::make_shared<CompositeAnalyticsAdapter>(&AnalyticsIds::LogAndHandle);
    return *s.instance;
}

bool AnalyticsIds::LogAndHandle(std::exception_ptr error) {
    Engine::Debug::LogException(error);
    // Returning true marks each error as handled, so the shared composite raises none of its
    // adapters' errors to the caller that logged the event.
    return true;
}

}  // namespace Quillory::Analytics
