#pragma once
#include <memory>

namespace Quillory {

class IBalanceConfigs;
class IBattlePassQueries;
class IItemAssets;
struct CharactersLevelingConfig;
struct CharactersRanksConfig;
class CharactersInfoConfig;
struct PlayerLevelingBalance;

// What item objects reach outside themselves, registered per world by the subsystems that own it
// (remote configuration, battle pass, localisation; the inventory registers in ItemInventoryLink). A registrant clears its pointer
// before it goes away. Anything not registered answers neutrally: counts 0, record defaults, no
// season, keys as texts, every texture present.
class ItemEnvironment {
public:
    ItemEnvironment();
    ~ItemEnvironment();
    static ItemEnvironment& Current();

    IBalanceConfigs* balance = nullptr;
    IBattlePassQueries* battlePass = nullptr;
    IItemAssets* assets = nullptr;

    std::shared_ptr<const CharactersLevelingConfig> CharactersLeveling() const;
    std::shared_ptr<const CharactersRanksConfig> CharactersRanks() const;
    std::shared_ptr<const CharactersInfoConfig> CharactersInfo() const;
    std::shared_ptr<const PlayerLevelingBalance> PlayerLeveling() const;

private:
    std::shared_ptr<const CharactersLevelingConfig> defaultLeveling_;
    std::shared_ptr<const CharactersRanksConfig> defaultRanks_;
    std::shared_ptr<const CharactersInfoConfig> defaultInfo_;
    std::shared_ptr<const PlayerLevelingBalance> defaultPlayerLeveling_;
};

}  // namespace Quillory
