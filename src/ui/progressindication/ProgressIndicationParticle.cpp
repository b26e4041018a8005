/*
 * Starts or stops a particle system according to the fraction and play style.
 */
#include "ui/progressindication/ProgressIndicationParticle.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void ProgressIndicationParticle::SetProgress(float fraction) {
    // At 0 neither style plays. At 0.5 only OnProgress does, and at 1.0 only OnEnd.
    const bool wanted = fraction > 0.0f && ((playStyle == PlayStyle::OnProgress && fraction < 1.0f) ||
                                            (playStyle == PlayStyle::OnEnd && fraction >= 1.0f));
    auto* ps = particleSystem.Get();
    if (!ps) return;
    // Acting only on a change keeps repeated calls from restarting the effect.
    if (wanted && !ps->isPlaying()) ps->Play();
    if (!wanted && ps->isPlaying()) ps->Stop();
}

void ProgressIndicationParticle::Register(Engine::ComponentRegistry& registry) {
    BindFields(registry.Register<ProgressIndicationParticle>("ProgressIndicationParticle"));
}

}  // namespace Quillory::UI
