/*
 * Plays a sound at the mob's position whenever the linked mob raises TargetMarkShown, subscribed
 * under a key made from this component.
 */
#include "mobs/MobSoundsController.h"

#include "mobs/MobBaseController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory::Mobs {

void MobSoundsController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<MobSoundsController>("MobSoundsController")
        .Field("targetMarkAppearEventPath", &MobSoundsController::targetMarkAppearEventPath);
}

void MobSoundsController::Init(MobBaseController& mob) {
    // Leaves the earlier mob first, so a second Init neither keeps the old mob sounding here nor
    // subscribes twice to the same one.
    if (MobBaseController* old = mob_.Get()) old->TargetMarkShown.Remove(Engine::EventKey::Of(this));
    mob_ = &mob;
    mob.TargetMarkShown.Add(Engine::EventKey::Of(this), [this] { PlayTargetMarkSound(); }).Detach();
}

void MobSoundsController::PlayTargetMarkSound() {
    MobBaseController* mob = mob_.Get();
    // An empty path leaves the mob silent.
    if (!mob || targetMarkAppearEventPath.empty()) return;
    Audio::AudioSystem::Of(*world()).PlayOneShot(targetMarkAppearEventPath, mob->transform()->position());
}

void MobSoundsController::OnDestroy() {
    if (MobBaseController* mob = mob_.Get()) mob->TargetMarkShown.Remove(Engine::EventKey::Of(this));
}

}  // namespace Quillory::Mobs
