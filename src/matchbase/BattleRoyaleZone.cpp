#include "matchbase/BattleRoyaleZone.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Match {

void BattleRoyaleZone::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BattleRoyaleZone>("BattleRoyaleZone")
        .Field("center", &BattleRoyaleZone::center)
        .Field("currentRadius", &BattleRoyaleZone::currentRadius);
}

}  // namespace Quillory::Match
