#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/engine/Json.h"

namespace BotAI {

// Which characters and how many skins a match's bots get, from the local player's battles played.
// Only the first band is consulted, so a veteran gets no band characters and the bots manager
// falls back to the developer-enabled characters.
class BotsCharactersForBattles {
  public:
    static constexpr const char* kResourcePath = "BotsCharactersForBattles";

    struct CharactersByBattles {
        // Applies to battle counts below it.
        int32_t battles = 0;
        std::vector<std::string> characters;
        int32_t percentOfMaxSkinsForBots = 0;
        int32_t chanceOfSkinOnBot = 0;
    };

    std::vector<CharactersByBattles> charactersByBattles;

    struct Statics {
        std::shared_ptr<BotsCharactersForBattles> instance;
    };
    static BotsCharactersForBattles& Instance();
    static void Install(std::shared_ptr<BotsCharactersForBattles> bands);
    // A band with a bound already taken is logged and skipped (the first one stays).
    static std::shared_ptr<BotsCharactersForBattles> FromJson(const Engine::Json& doc);
    static std::shared_ptr<BotsCharactersForBattles> FromBands(std::vector<CharactersByBattles> bands);

    std::vector<std::string> CharactersFor(int32_t battles) const;
    int32_t SkinChanceFor(int32_t battles, int32_t& percentOfMaxSkins) const;

  private:
    void Index();
    tsl::ordered_map<int32_t, std::vector<std::string>> charactersByBattlesList_;
    tsl::ordered_map<int32_t, CharactersByBattles> charactersInfoByBattles_;
};

}  // namespace BotAI
