/*
 * Declares the particle indicator and the field binding that its subclasses reuse. A subclass
 * passes its own builder to BindFields, so the inherited fields are registered under its own class
 * name.
 */
#pragma once
#include <cstdint>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/particles/ParticleSystem.h"
#include "ui/progressindication/ProgressIndication.h"

namespace Quillory::UI {

// Emits particles while filling, or once full.
class ProgressIndicationParticle : public ProgressIndication {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // The fields every class built on this one carries.
    template <class T>
    static Engine::ComponentRegistry::Builder<T>& BindFields(
        Engine::ComponentRegistry::Builder<T>&& builder) {
        // The casts turn pointers to base members into pointers to members of T, as the builder is
        // typed on T. Use the returned reference within the same expression, because the builder
        // passed in may be a temporary.
        return builder
            .Reference("particleSystem", static_cast<Engine::Ref<Particles::ParticleSystem> T::*>(
                                             &ProgressIndicationParticle::particleSystem))
            .Field("playStyle", static_cast<PlayStyle T::*>(&ProgressIndicationParticle::playStyle));
    }

    enum class PlayStyle : int32_t { OnProgress = 0, OnEnd = 1 };

    Engine::Ref<Particles::ParticleSystem> particleSystem;
    PlayStyle playStyle = PlayStyle::OnProgress;

    void SetProgress(float fraction) override;
};

}  // namespace Quillory::UI
