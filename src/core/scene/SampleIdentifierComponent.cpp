#include "core/scene/SampleIdentifierComponent.h"

#include "core/scene/SampleIdentifierComponentChild.h"
#include "platform/engine/ComponentRegistry.h"

namespace Core {

void SampleIdentifierComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SampleIdentifierComponent>("SampleIdentifierComponent")
        .Field("_identifierComponent", &SampleIdentifierComponent::_identifierComponent);
    registry.Register<SampleIdentifierComponentChild>("SampleIdentifierComponentChild")
        .Field("_identifierComponent", static_cast<int32_t SampleIdentifierComponentChild::*>(
                                               &SampleIdentifierComponent::_identifierComponent));
}

}  // namespace Core
