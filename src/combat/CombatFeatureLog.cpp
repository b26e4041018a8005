#include "combat/CombatFeatureLog.h"

#include "engine/World.h"

namespace CombatConstructionSystem {

Quillory::FeatureLogger& CombatFeatureLog::Logger() { return Engine::World::Current().Statics<CombatFeatureLog>().logger; }

}  // namespace CombatConstructionSystem
