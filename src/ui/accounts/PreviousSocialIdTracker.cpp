/*
 * Polls the sign-in state once per frame while tracking and records the player's id and name when
 * it turns from signed out to signed in. AccountsMenuItem reads them back while signed out.
 */
#include "ui/accounts/PreviousSocialIdTracker.h"

#include "core/singletons/CoroutineRunner.h"
#include "net/social/SocialAuthenticator.h"
#include "platform/engine/World.h"
#include "ui/accounts/AccountsMenuItem.h"

namespace Quillory::UI {

PreviousSocialIdTracker& PreviousSocialIdTracker::Instance() {
    return Engine::World::Current().Get<PreviousSocialIdTracker>();
}

void PreviousSocialIdTracker::StartTracking() {
    if (tracking_) return;
    tracking_ = true;
    // Captures nothing: the tracker is looked up in the current world on each frame.
    frameToken_ = Core::CoroutineRunner::AddFrameHandler([] { Instance().OnFrame(); });
}

void PreviousSocialIdTracker::StopTracking() {
    if (!tracking_) return;
    tracking_ = false;
    Core::CoroutineRunner::RemoveFrameHandler(frameToken_);
}

void PreviousSocialIdTracker::OnFrame() {
    const bool signedIn = SocialAuthenticator::IsAuthenticated();
    if (signedIn == lastSignedIn_) return;
    lastSignedIn_ = signedIn;
    // Signing out leaves the remembered id and name in place.
    if (!signedIn) return;
    socialId_ = SocialAuthenticator::PlayerSocialId();
    socialName_ = AccountsMenuItem::SocialName();
}

}  // namespace Quillory::UI
