#include "match/world/pickables/MatchPickablesModule.h"

#include "match/world/pickables/AbilityPickableItem.h"
#include "match/world/pickables/BuffBonus.h"
#include "match/world/pickables/HealBonus.h"
#include "match/world/pickables/PickableGenerator.h"
#include "match/world/pickables/PickableGeneratorsManager.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"

namespace Quillory::Match {

void MatchPickablesModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    PickableItem::Register(registry);
    HealBonus::Register(registry);
    BuffBonus::Register(registry);
    AbilityPickableItem::Register(registry);
    PickableManager::Register(registry);
    PickableGenerator::Register(registry);
    PickableGeneratorsManager::Register(registry);
}

}  // namespace Quillory::Match
