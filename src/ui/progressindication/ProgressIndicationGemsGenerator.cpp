/*
 * Runs the particle behaviour and adds a two-phase switch that raises a start event, then an end
 * event. The events belong to the current world, so every generator in it shares them.
 */
#include "ui/progressindication/ProgressIndicationGemsGenerator.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Quillory::UI {

Engine::Event<const std::string&>& ProgressIndicationGemsGenerator::StartReached() {
    return Engine::World::Current().Statics<ProgressIndicationGemsGenerator>().startReached;
}

Engine::Event<const std::string&>& ProgressIndicationGemsGenerator::EndReached() {
    return Engine::World::Current().Statics<ProgressIndicationGemsGenerator>().endReached;
}

void ProgressIndicationGemsGenerator::SetProgress(float fraction) {
    ProgressIndicationParticle::SetProgress(fraction);
    // One call raises at most one event. With start 0.3 and end 1.0, 0.2 raises nothing, 0.5
    // raises start and 1.0 raises end; further calls at 1.0 stay quiet because start needs a
    // fraction below 1.
    if (phase_ == Phase::Idle) {
        if (fraction < 1.0f && fraction >= start.progressValue) {
            StartReached().Raise(start.animatorParamater);
            phase_ = Phase::IdleTwo;
        }
    } else if (fraction >= end.progressValue) {
        EndReached().Raise(end.animatorParamater);
        phase_ = Phase::Idle;
    }
}

void ProgressIndicationGemsGenerator::Register(Engine::ComponentRegistry& registry) {
    ProgressIndicationParticle::BindFields(
        registry.Register<ProgressIndicationGemsGenerator>("ProgressIndicationGemsGenerator"));
}

}  // namespace Quillory::UI
