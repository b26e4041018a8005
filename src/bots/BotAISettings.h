#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "matchbase/GameMode.h"
#include "matchbase/PickableType.h"
#include "platform/engine/Json.h"

namespace BotAI {

// The bots' tuning asset: common numbers per mode and a table of chances and thresholds per bot
// level. Loaded on first use; a missing or malformed asset leaves the class defaults.
class BotAISettings {
  public:
    static constexpr const char* kResourcePath = "BotAISettings";

    struct CommonAISettings {
        virtual ~CommonAISettings() = default;
        float dodgingTime = 1;
        float minRetreatDistance = 5, maxRetreatDistance = 10;
        float maxMoveDistance = 3;
        float minDodjeDistance = 2, maxDodjeDistance = 4;
        float maxSqrDistanceToDodjeOnPreshoot = 130;
        virtual void Read(const Engine::Json& j);
    };
    struct GemsGrabAISettings : CommonAISettings {
        float minDelayAfterRespawn = 0.2f, maxDelayAfterRespawn = 1.1f;
        float minDelayBeforeRespawn = 5, maxDelayBeforeRespawn = 6;
        float minDelayBeforeWalkOnSpot = 0.1f, maxDelayBeforeWalkOnSpot = 0.2f;
        int32_t minPointsInPath = 1, maxPointsInPath = 3;
        float minTimeAtPointOfInterest = 3, maxTimeAtPointOfInterest = 4;
        void Read(const Engine::Json& j) override;
    };
    struct BattleRoyaleAISettings : CommonAISettings {
        float minDelayForExitSkirmish = 0.4f, maxDelayForExitSkirmish = 1;
        void Read(const Engine::Json& j) override;
    };
    struct TutorialBotAISettings : CommonAISettings {
        float minSqrDistanceToReactZone = 0, maxSqrDistanceToReactZone = 0;
        float minGemsToFightWithBigMob = 3, maxGemsToFightWithBigMob = 5;
        float minDelayForExitSkirmish = 0.4f, maxDelayForExitSkirmish = 1;
        void Read(const Engine::Json& j) override;
    };

    struct BaseAILevelSettings {
        virtual ~BaseAILevelSettings() = default;
        float minChasingEnemyTimer = 4, maxChasingEnemyTimer = 6;
        float healthPackSqrDistanceToGo = 200;
        int32_t goForBonus = 0, goForImportantPickable = 0, goForHealthPack = 0, followTarget = 0,
                followPlayerWithLowHP = 0, ignoreNewTargetOnFightWithMob = 0, joinFight = 0,
                preferOtherBotsToFight = 0, retreetIfLessHp = 0, dodjeInFight = 0, strafeAfterShoot = 0,
                needSideToSideRunning = 0, goToOppositeDirection = 0, dodjeOnShootedAtMe = 0,
                dodjeOnMobShootedAtMe = 0, randomGoalPosition = 0, whantUseUltimate = 0,
                whantUseUltimateOnRealPlayer = 0, stayAtGrass = 0, stupidUseUltimate = 0;
        virtual void Read(const Engine::Json& j);
    };
    struct BattleRoyaleAILevelSettings : BaseAILevelSettings {
        float minSqrDistanceToReactZone = 0, maxSqrDistanceToReactZone = 0;
        float multiplyForCheckLowHPPlayerOnUseUltimate = 0.5f;
        void Read(const Engine::Json& j) override;
    };
    struct GemsGrabAILevelSettings : BaseAILevelSettings {
        int32_t goToControlPoint = 0, goToAttackPoint = 0, useNotUltimateAbility = 0;
        void Read(const Engine::Json& j) override;
    };
    struct TutorialBotAILevelSettings : BaseAILevelSettings {};

    GemsGrabAISettings gemsGrabSettings;
    BattleRoyaleAISettings battleRoyaleSettings;
    TutorialBotAISettings firstTutorialSettings;
    std::vector<GemsGrabAILevelSettings> ggFieldsAiLevelChances;
    std::vector<BattleRoyaleAILevelSettings> brFieldsAiLevelChances;
    std::vector<TutorialBotAILevelSettings> tutorialFIeldsAiLevelChances;

    struct Statics {
        std::shared_ptr<BotAISettings> instance;
    };
    // The world's settings, loaded on first access.
    static BotAISettings& Instance();
    // The same, held: it outlives a later Install.
    static std::shared_ptr<BotAISettings> Shared();
    static void Install(std::shared_ptr<BotAISettings> settings);
    // Reads a document of the asset's shape; a field that is missing or of the wrong type keeps
    // its default (logged).
    static std::shared_ptr<BotAISettings> FromJson(const Engine::Json& doc);

    // Builds the level tables from the lists (level 1 is the first entry).
    void BuildLevels();

    const CommonAISettings& CommonSettings(Quillory::Match::GameMode mode) const;
    // The level's entry, else level 1's, else (an empty table) the class defaults.
    const BattleRoyaleAILevelSettings& BattleRoyaleLevel(int32_t level) const;
    const GemsGrabAILevelSettings& GemsGrabLevel(int32_t level) const;
    const TutorialBotAILevelSettings& TutorialLevel(int32_t level) const;

    // The order of pickable preferences: gems, then health packs, then damage packs.
    static int ComparePickableTypes(Quillory::Match::PickableType a, Quillory::Match::PickableType b);

  private:
    // Level -> index into its list.
    std::map<int32_t, size_t> gemsGrabAiLevelChances_;
    std::map<int32_t, size_t> brAiLevelChances_;
    std::map<int32_t, size_t> tutorialAiLevelChances_;
    GemsGrabAILevelSettings defaultGemsGrabLevel_;
    BattleRoyaleAILevelSettings defaultBattleRoyaleLevel_;
    TutorialBotAILevelSettings defaultTutorialLevel_;
};

}  // namespace BotAI
