#pragma once
#include <memory>

namespace Quillory {

struct CharactersLevelingConfig;
struct CharactersRanksConfig;
class CharactersInfoConfig;
struct PlayerLevelingBalance;

// The balance records item objects read on every call; the remote configuration holder registers
// itself in the world's item environment. A null answer stands for the record's defaults.
class IBalanceConfigs {
public:
    virtual ~IBalanceConfigs() = default;
    virtual std::shared_ptr<const CharactersLevelingConfig> CharactersLeveling() = 0;
    virtual std::shared_ptr<const CharactersRanksConfig> CharactersRanks() = 0;
    virtual std::shared_ptr<const CharactersInfoConfig> CharactersInfo() = 0;
    virtual std::shared_ptr<const PlayerLevelingBalance> PlayerLeveling() = 0;
};

}  // namespace Quillory
