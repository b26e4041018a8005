#include "matchbase/PropEntity.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Match {

void PropEntity::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PropEntity>("PropEntity")
        .Field("blowsToDestroy", &PropEntity::blowsToDestroy)
        .Field("propId", &PropEntity::propId);
}

}  // namespace Quillory::Match
