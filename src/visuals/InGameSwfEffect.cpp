/*
 * Plays a clip and returns its object to the pool when the clip reports that it stopped. Play
 * subscribes to that event under a key made from this component, and the same key removes the
 * handler on replay, disable or destroy.
 */
#include "visuals/InGameSwfEffect.h"

#include "core/pools/PoolAutoReturn.h"
#include "match/scene/GameController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/particles/SwfClipController.h"

namespace Quillory {

void InGameSwfEffect::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<InGameSwfEffect>("InGameSwfEffect");
    InGameEffect::BindFields(b);
    b.Reference("swfClip", &InGameSwfEffect::swfClip).Field("useLayerForMuzzle", &InGameSwfEffect::useLayerForMuzzle);
}

void InGameSwfEffect::RemoveStopHandler() {
    if (swfClip) swfClip->OnPlayStoppedEvent.Remove(Engine::EventKey::Of(this));
}

void InGameSwfEffect::OnClipStopped() {
    if (poolReturner) poolReturner->ReturnNow();
}

void InGameSwfEffect::Play() {
    Particles::SwfClipController* clip = swfClip.Get();
    if (!clip) return;
    RemoveStopHandler();
    if (useLayerForMuzzle) {
        // Each muzzle clip takes the next sorting order from the game controller; without a
        // controller it keeps its own.
        if (auto* game = Match::GameController::Instance()) clip->sortingOrder = game->NextMuzzleSortingOrder();
    }
    clip->Play(true);
    // Added after Play, so a stop event raised while restarting the clip cannot return the effect
    // early.
    clip->OnPlayStoppedEvent.Add(Engine::EventKey::Of(this), [this] { OnClipStopped(); }).Detach();
}

void InGameSwfEffect::OnDisable() { RemoveStopHandler(); }
void InGameSwfEffect::OnDestroy() { RemoveStopHandler(); }

}  // namespace Quillory
