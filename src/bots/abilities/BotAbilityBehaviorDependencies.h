#pragma once
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/engine/Json.h"

namespace BotAI {

class BasePlayAgainsAbilityLogic;
class BattleRoyaleAbilityAIBotSubBehavior;

// Which ability behaviour a bot uses for its character's ability, and how other bots play against
// that ability. Class names are short names resolved as "BotAI." + name through a fixed table of
// the behaviour and logic classes; an unknown name is logged and its entry left without a class.
class BotAbilityBehaviorDependencies {
  public:
    static constexpr const char* kResourcePath = "BotAbilityBehaviorDependencies";
    static constexpr const char* kNamespacePrefix = "BotAI.";
    static constexpr const char* kBaseBehavior = "BotAI.BattleRoyaleAbilityAIBotSubBehavior";
    static constexpr const char* kBaseLogic = "BotAI.BasePlayAgainsAbilityLogic";

    struct AbilityBehaviorDependence {
        std::string abilityName;
        std::string abilityBehavior;
        std::string playAgainstLogic;
    };
    struct CharacterAbilitiesDependencies {
        std::string characterName;
        std::vector<AbilityBehaviorDependence> abilityBehaviorDependencies;
    };

    std::vector<CharacterAbilitiesDependencies> characterAbilitiesDependencies;

    struct Statics {
        std::shared_ptr<BotAbilityBehaviorDependencies> instance;
    };
    // Loaded from the resource on first use; a missing or unreadable asset gives an empty one.
    static BotAbilityBehaviorDependencies& Instance();
    static void Install(std::shared_ptr<BotAbilityBehaviorDependencies> dependencies);
    // A repeated character, or an ability repeated within a character, is logged and the first kept.
    static std::shared_ptr<BotAbilityBehaviorDependencies> FromJson(const Engine::Json& doc);
    static std::shared_ptr<BotAbilityBehaviorDependencies> FromEntries(std::vector<CharacterAbilitiesDependencies> entries);

    // The fixed class tables, by full name ("BotAI." + short name); none for an unknown name.
    static bool IsBehaviorClass(const std::string& fullName);
    static bool IsLogicClass(const std::string& fullName);
    static std::unique_ptr<BattleRoyaleAbilityAIBotSubBehavior> CreateBehavior(const std::string& fullName);
    static std::shared_ptr<BasePlayAgainsAbilityLogic> CreateLogic(const std::string& fullName);

    // Full class names; the base behaviour and the base logic when the pair is missing.
    std::string GetAbilityBehaviorType(const std::string& characterName, const std::string& abilityName) const;
    std::string GetPlayAgainstLogicType(const std::string& characterName, const std::string& abilityName) const;
    bool HasPlayAgainstLogic(const std::string& characterName, const std::string& abilityName) const;
    // Unbound, of the pair's class.
    std::unique_ptr<BattleRoyaleAbilityAIBotSubBehavior> CreateAbilityBehavior(const std::string& characterName,
                                                                               const std::string& abilityName) const;
    std::shared_ptr<BasePlayAgainsAbilityLogic> CreatePlayAgainstLogic(const std::string& characterName,
                                                                       const std::string& abilityName) const;

  private:
    using Inner = tsl::ordered_map<std::string, std::string>;
    void Build();

    tsl::ordered_map<std::string, Inner> charactersAbilitiesDependenciesDictionary_;
    tsl::ordered_map<std::string, Inner> charactersPlayAgainstAbilityLogic_;
};

}  // namespace BotAI
