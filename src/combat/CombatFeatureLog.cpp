/*
 * Fetches the logger from the current world's statics, so worlds do not share one.
 */
#include "combat/CombatFeatureLog.h"

#include "platform/engine/World.h"

namespace CombatConstructionSystem {

Core::FeatureLogger& CombatFeatureLog::Logger() { return Engine::World::Current().Statics<CombatFeatureLog>().logger; }

}  // namespace CombatConstructionSystem
