#pragma once
#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/particles/ParticleSystem.h"
#include "ui/progressindication/ProgressIndication.h"

namespace Quillory::UI {

// Emits particles while filling, or once full.
class ProgressIndicationParticle : public ProgressIndication {
public:
    enum class PlayStyle : int32_t { OnProgress = 0, OnEnd = 1 };

    Engine::Ref<Particles::ParticleSystem> particleSystem;
    PlayStyle playStyle = PlayStyle::OnProgress;

    void SetProgress(float fraction) override;
};

}  // namespace Quillory::UI
