#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "bots/BotAISettings.h"
#include "bots/CachedChance.h"
#include "matchbase/GameMode.h"
#include "matchbase/PickableType.h"
#include "platform/engine/Ref.h"

namespace Quillory::Match {
class ITargetable;
class PlayerBaseEntity;
}

namespace BotAI {

class BaseBotAIController;

// One bot's tuning: the level's chances as checks that keep their answer for 1.3 s, random
// distances and times from the mode's ranges, and the mode's fight, chase and pickable answers.
class BotParameters {
  public:
    using PickableType = Quillory::Match::PickableType;
    using ITargetable = Quillory::Match::ITargetable;
    using PlayerBaseEntity = Quillory::Match::PlayerBaseEntity;
    using GameMode = Quillory::Match::GameMode;
    using LevelSettingsType = BotAISettings::BaseAILevelSettings;

    // What the answers read of a unit (the bot itself, a player or a mob).
    struct UnitFacts {
        bool exists = false;
        bool isPlayer = false;
        bool isBot = false;
        bool isMob = false;
        bool stunned = false;
        float health = 0, maxHealth = 0;
        // Effective damage per second (players).
        float dps = 0;
        // Damage of one hit (mobs).
        float mobDamage = 0;
        float HealthRatio() const { return maxHealth > 0 ? health / maxHealth : 0.0f; }
    };
    // A pickable as the pickable answers see it.
    struct PickableFacts {
        PickableType type = PickableType::Gem;
        bool healBonus = false;
    };

    // What the parameters ask of the match around them; unset links answer the neutral value.
    struct Links {
        // The scaled game clock; unset: the world's time.
        std::function<float()> now;
        // The pickable types the scene generates, and whether one of a type is live.
        std::function<std::vector<PickableType>()> pickableTypes;
        std::function<bool(PickableType)> anyPickableOf;
        // Unset: read from the object (a player entity, or a registered mob's damageable).
        std::function<UnitFacts(ITargetable*)> factsOf;
        // Unset: the controller's own.
        std::function<ITargetable*()> secondaryTarget;
        // Gem grab: the game state, a player's carried gems and the two sides' counts as shown.
        std::function<bool()> isEndRoundTimer;
        std::function<int32_t(ITargetable* player)> currentGems;
        std::function<int32_t()> myTeamGems;
        std::function<int32_t()> enemyTeamGems;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();

    explicit BotParameters(BaseBotAIController* controller, Links links = {});
    virtual ~BotParameters() = default;
    BotParameters(const BotParameters&) = delete;
    BotParameters& operator=(const BotParameters&) = delete;

    Links links;
    std::vector<PickableType> PickableTypePriority;

    virtual void CreateChecks();
    virtual void SetLevel(int32_t level);
    virtual bool ChoosePickableType(PickableType& type);
    virtual bool WantsPickable(const PickableFacts* item);
    virtual bool IsInReach(glm::vec3 point);
    virtual bool CanFightMobType(int32_t attackType);
    virtual float RandomChaseTime();
    virtual float RandomDelayBeforeWalkOnSpot();
    virtual int32_t RandomPointsInPath();
    virtual float RandomTimeAtPointOfInterest();
    virtual bool IsEndRoundTimer();
    virtual bool ChooseTargetPoint(int32_t& kind, bool enemyTeam);

    float RandomRetreatDistance();
    float RandomDodgeDistance();
    const BotAISettings::CommonAISettings& CommonSettings();
    BotAISettings& Settings() { return *settings_; }

    int32_t Level() const { return level_; }
    // The class defaults until a level is set.
    const LevelSettingsType& LevelSettings() const;
    BaseBotAIController* Controller() const;
    GameMode Mode() const;
    float Now() const;

    CachedChance GoForHealthPack, GoForBonus, GoForImportantPickable, FollowTarget, FollowPlayerWithLowHp,
        IgnoreNewTargetOnFightWithMob, JoinFight, PreferOtherBotsToFight, RetreatIfLessHp, DodgeInFight,
        StrafeAfterShoot, WantUseUltimate, WantUseUltimateOnRealPlayer, NeedSideToSideRunning,
        GoToOppositeDirection, RandomGoalPosition, DodgeOnShotAtMe, DodgeOnMobShotAtMe, StayAtGrass,
        StupidUseUltimate;

    // A check of the level setting: an integer from 1 to 100 at most the setting.
    CachedChance MakeCheck(int32_t LevelSettingsType::*field);
    template <class L>
    CachedChance MakeCheck(int32_t L::*field) {
        return CachedChance([this, field] {
            const auto* l = dynamic_cast<const L*>(levelSettings_);
            return PercentCheck(l ? l->*field : 0);
        });
    }
    static bool PercentCheck(int32_t percent);
    // The player a target is, or null: what a cast to the player answers, read from the target's
    // damageable (a player is its own, and only a player's names a player) without the cross-cast.
    static PlayerBaseEntity* PlayerOf(ITargetable* unit);

    // The facts that cost a search of the unit's buffs or effects, each asked only where an answer
    // reads it (the others always come; an unasked one keeps its default).
    enum class CostlyFacts : uint8_t { None = 0, Dps = 1, Stun = 2, All = 3 };
    UnitFacts Facts(ITargetable* unit, CostlyFacts wanted = CostlyFacts::All) const;
    UnitFacts Me(CostlyFacts wanted = CostlyFacts::All) const;
    // The one fact each, as Facts and Me give it, for the answers asked every frame.
    float HealthOf(ITargetable* unit) const;
    bool IsPlayer(ITargetable* unit) const;
    float MyDps() const;
    float DpsOf(ITargetable* unit) const;
    bool StunnedOf(ITargetable* unit) const;

  protected:
    static ITargetable* TargetOf(const BaseBotAIController& controller);
    void SetLevelSettings(int32_t level, const LevelSettingsType* settings);
    bool Chance(CachedChance& chance) { return chance.Value(Now()); }
    // The fight answers shared by the battle-royale and tutorial parameters.
    bool WantsPickableByHealth(const PickableFacts* item) const;
    bool IsWithinSqr(glm::vec3 point, float sqrDistance) const;
    bool CanFinish(ITargetable* target) const;
    bool CannotFinishAim() const;
    bool EngageAnswer(ITargetable* player, bool battleRoyale);
    bool SwitchTargetAnswer(ITargetable* player, bool battleRoyale);
    bool DodgeShotAnswer(bool byMob);
    bool KeepChasingAnswer(ITargetable* enemy, float myHealth, float enemyHealth, bool battleRoyale);
    bool CanFightMobAnswer(ITargetable* mob) const;
    // The side's gems in gem grab: the interface's own team, or the other one for an enemy bot.
    int32_t SideGems(bool enemyTeam, bool own) const;

  private:
    void SortPickableTypes();
    Engine::Ref<BaseBotAIController> controller_;
    int32_t level_ = 0;
    std::shared_ptr<BotAISettings> settings_;
    const LevelSettingsType* levelSettings_ = nullptr;
    const BotAISettings::CommonAISettings* commonSettings_ = nullptr;
    LevelSettingsType defaultLevel_;
};

}  // namespace BotAI
