/*
 * Gives the progress indicators and their helpers one entry point for registration. RegisterTypes
 * passes the same registry to each class in turn, and each class supplies its own name and field
 * bindings.
 */
#include "ui/progressindication/UiProgressindicationModule.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/RefList.h"
#include "ui/progressindication/ProgressGemIndicatorListener.h"
#include "ui/progressindication/ProgressIndicationAnimation.h"
#include "ui/progressindication/ProgressIndicationFlowShader.h"
#include "ui/progressindication/ProgressIndicationGemsGenerator.h"
#include "ui/progressindication/ProgressIndicationModular.h"
#include "ui/progressindication/ProgressIndicationParticle.h"
#include "ui/progressindication/ProgressIndicationSegments.h"
#include "ui/progressindication/ProgressIndicationShader.h"
#include "ui/progressindication/ProgressIndicationsSegment.h"

namespace Quillory::UI {

void UiProgressindicationModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    ProgressGemIndicatorListener::Register(registry);
    ProgressIndicationAnimation::Register(registry);
    ProgressIndicationFlowShader::Register(registry);
    // Binds the inherited particle fields itself through BindFields, so it does not rely on
    // ProgressIndicationParticle having been registered before it.
    ProgressIndicationGemsGenerator::Register(registry);
    // Its children are references to the ProgressIndication base, so they can be of any indicator
    // class registered here.
    ProgressIndicationModular::Register(registry);
    ProgressIndicationParticle::Register(registry);
    // The segments it refers to are components of their own, registered separately below.
    ProgressIndicationSegments::Register(registry);
    ProgressIndicationShader::Register(registry);
    ProgressIndicationsSegment::Register(registry);
}

}  // namespace Quillory::UI

namespace Quillory::UI {

void ProgressIndicationModular::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ProgressIndicationModular>("ProgressIndicationModular")
        .Setter("progressIndications", RefList(&ProgressIndicationModular::progressIndications));
}

}  // namespace Quillory::UI

namespace Quillory::UI {

void ProgressIndicationsSegment::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ProgressIndicationsSegment>("ProgressIndicationsSegment");
}

}  // namespace Quillory::UI
