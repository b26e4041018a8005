/*
 * Wraps the platform sign-in so that its callers get logging and caught exceptions around a
 * sign-in request and its callback. The facade keeps a pointer to the platform object that was
 * current at construction and uses it from then on, without owning it.
 */
#include "net/social/GpgFacade.h"

#include <exception>
#include <string>

#include "core/settings/Defs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"

namespace Quillory {

GpgFacade::GpgFacade() : platform_(&Services::PlatformSignIn::Current()) {
    if (Core::Defs::IsVerboseLogging) Engine::Debug::Log("[GpgFacade.Create]");
}

GpgFacade& GpgFacade::Instance() { return Engine::World::Current().Get<GpgFacade>(); }

bool GpgFacade::IsAuthenticated() const { return platform_->IsSignedIn(); }

void GpgFacade::Authenticate(Services::SignInInteractivity interactivity,
                             std::function<void(Services::SignInStatus)> callback) {
    if (Core::Defs::IsVerboseLogging) Engine::Debug::Log("[GpgFacade.Authenticate]");
    try {
        platform_->Authenticate(interactivity, [callback = std::move(callback)](Services::SignInStatus status) {
            if (Core::Defs::IsVerboseLogging) {
                Engine::Debug::Log(Engine::Format("[{0}] {1}: {2}", "GpgFacade.Authenticate+CallbackWrapper",
                                                  "signInStatus", Services::SignInStatusName(status)));
            }
            if (!callback) return;
            // This try is separate from the outer one because the callback may run after
            // Authenticate() has returned, when the outer catch no longer covers it.
            try {
                callback(status);
            } catch (const std::exception& e) {
                Engine::Debug::LogError(
                    std::string("[GpgFacade.Authenticate+CallbackWrapper] An error occurred while handling authentication ") +
                    e.what());
            }
        });
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[GpgFacade.Authenticate] An error occurred while authenticating ") + e.what());
    }
}

// Nothing is caught here: if the platform throws, SignedOut is not raised and the caller gets the
// exception.
void GpgFacade::SignOut() {
    platform_->SignOut();
    signedOut_.Raise(*this);
}

}  // namespace Quillory
