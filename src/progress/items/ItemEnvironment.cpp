/*
 * Supplies item rules with their balance records. Each accessor asks the registered balance source
 * first and falls back to a default record, built in the constructor, when there is no source or
 * it returns null. Callers such as the stat limits rely on this and dereference the result without
 * a check.
 */
#include "progress/items/ItemEnvironment.h"

#include "platform/engine/World.h"
#include "progress/config/CharactersInfoConfig.h"
#include "progress/config/CharactersLevelingConfig.h"
#include "progress/config/CharactersRanksConfig.h"
#include "progress/config/IBalanceConfigs.h"
#include "progress/config/PlayerLevelingBalance.h"

namespace Quillory {

// The defaults are built here because the header only forward-declares the records, and
// make_shared needs their full definitions.
ItemEnvironment::ItemEnvironment()
    : defaultLeveling_(std::make_shared<CharactersLevelingConfig>()),
      defaultRanks_(std::make_shared<CharactersRanksConfig>()),
      defaultInfo_(std::make_shared<CharactersInfoConfig>()),
      defaultPlayerLeveling_(std::make_shared<PlayerLevelingBalance>()) {}

ItemEnvironment::~ItemEnvironment() = default;

ItemEnvironment& ItemEnvironment::Current() { return Engine::World::Current().Get<ItemEnvironment>(); }

std::shared_ptr<const CharactersLevelingConfig> ItemEnvironment::CharactersLeveling() const {
    // Keeping the result in r asks the source once, so the pointer tested is the pointer returned.
    auto r = balance ? balance->CharactersLeveling() : nullptr;
    return r ? r : defaultLeveling_;
}

std::shared_ptr<const CharactersRanksConfig> ItemEnvironment::CharactersRanks() const {
    auto r = balance ? balance->CharactersRanks() : nullptr;
    return r ? r : defaultRanks_;
}

std::shared_ptr<const CharactersInfoConfig> ItemEnvironment::CharactersInfo() const {
    auto r = balance ? balance->CharactersInfo() : nullptr;
    return r ? r : defaultInfo_;
}

std::shared_ptr<const PlayerLevelingBalance> ItemEnvironment::PlayerLeveling() const {
    auto r = balance ? balance->PlayerLeveling() : nullptr;
    return r ? r : defaultPlayerLeveling_;
}

}  // namespace Quillory
