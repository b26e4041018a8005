/*
 * Puts the tracking service behind a test of the build's target platform, so elsewhere a request
 * does nothing and authorisation reads false without the service being touched. The banner event
 * is not behind that test: its handlers live in the current world's statics on every platform.
 */
#include "analytics/outside/IDFAPermissionsPlugin.h"

#include "core/platform/StorePlatform.h"
#include "platform/engine/World.h"
#include "platform/services/TrackingAuthorization.h"

namespace Quillory::Analytics {

bool IDFAPermissionsPlugin::IsApple() { return Core::StorePlatform::TargetPlatform == Core::StorePlatform::IPhonePlatformCode; }

void IDFAPermissionsPlugin::RequestPermissionForIDFA() {
    if (IsApple()) Services::TrackingAuthorization::Current().Request();
}

bool IDFAPermissionsPlugin::CanShowIDFADialog() { return false; }

bool IDFAPermissionsPlugin::IsAuthorized() { return IsApple() && Services::TrackingAuthorization::Current().authorized; }

// Keep the returned token: RemoveClosedIdfaBanner needs it, and must run with the same world
// current, since the handler was added to that world's event.
Engine::Event<IdfaBannerResult>::Token IDFAPermissionsPlugin::AddClosedIdfaBanner(std::function<void(IdfaBannerResult)> handler) {
    return Engine::World::Current().Statics<IDFAPermissionsPlugin>().ClosedIdfaBanner.Add(std::move(handler)).Detach();
}

void IDFAPermissionsPlugin::RemoveClosedIdfaBanner(Engine::Event<IdfaBannerResult>::Token token) {
    Engine::World::Current().Statics<IDFAPermissionsPlugin>().ClosedIdfaBanner.Remove(token);
}

}  // namespace Quillory::Analytics
