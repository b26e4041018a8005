#pragma once
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "match/player/entity/BuffType.h"
#include "match/player/targeting/TargetRelation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}
namespace CombatConstructionSystem {
class IDamageDealer;
struct DamageParams;
}  // namespace CombatConstructionSystem

namespace Quillory::Match {

class ITargetable;
class PlayerBaseEntity;
enum class GameMode : int32_t;

// The local player's automatic aim: chooses among the registry's targetables by pairwise additive
// scores (clear shot, distance bands, aim direction, health, recent fighting).
class PlayerTargetFindController : public Engine::Behaviour {
  public:
    static constexpr std::array<float, 4> kRelationWeights{1, 3, 3, 1};
    static constexpr std::array<float, 3> kBandLimits{3.5f, 7, 14};
    static constexpr float kClearShot = 2000, kExplicitAim = 1000, kFinishable = 500, kBandUnit = 100,
                           kPlayer = 50, kAimDirection = 25, kNearer = 10, kLowerHealth = 5,
                           kPlayerOverOther = 4000;
    static constexpr float kSearchCooldown = 0.5f, kRelationTimeout = 5, kMobHitMemory = 2,
                           kMobLinePeriod = 1, kTargetingAtMeDelay = 4;

    // What the finder asks of the subsystems around it; unset links answer the neutral value.
    struct Links {
        std::function<GameMode()> currentMode;
        std::function<bool()> isMatchRunning;
        // Hidden in grass from the local player (the grass visual controller).
        std::function<bool(ITargetable*)> isUnitVisible;
        // The renderer test against the player camera's view.
        std::function<bool(ITargetable*)> isInCameraView;
        std::function<float(BuffType)> buffMultiplier;
        // Where the floor cursor points, from the player; unset: the player's forward.
        std::function<glm::vec3()> floorCursorDirection;
    };
    Links links;
    struct Statics {
        // What the composition root supplies to every finder whose own link is unset.
        Links defaults;
    };
    static Statics& S();

    Engine::Event<> TargetingDistanceChanged;

    static void Register(Engine::ComponentRegistry& registry);
    // Whether the target is one of the registry's mobs.
    static bool IsMob(ITargetable* t);

    void Init(PlayerBaseEntity* entity);
    ITargetable* FindTarget(bool explicitRequest);
    ITargetable* ChooseTarget(const std::vector<ITargetable*>& list);
    bool IsValidTarget(ITargetable* candidate);
    // -1, 0 or 1: the sign of (score of b - score of a).
    int Compare(ITargetable* a, ITargetable* b);
    float TargetFindDistanceSqr();
    void OnBuffChanged(const std::string& receiverId, BuffType type, bool on);
    void SetTargetFlag(TargetRelation relation, bool value, const std::string& playerId);
    bool RelationFlag(const std::string& playerId, TargetRelation relation) const;
    // Whether any relation flag is set, and the weighted points of the set ones.
    std::pair<bool, float> RelationScore(ITargetable* target) const;
    void EnsureRelation(const std::string& playerId);
    void AddEnemyRelations();
    void MarkDamagedBy(const std::string& id);
    void MarkDamaged(const std::string& id);
    void OnMobDamaged(float damage, CombatConstructionSystem::IDamageDealer* attacker, bool bigMob,
                      ITargetable* mob);

    bool HasClearLineToMob() const { return hasClearLineToMob_; }
    bool TargetIsMob() const { return targetIsMob_; }
    bool RecentlyHitMobTarget() const { return recentlyHitMob_; }
    void SetHasClearLineToMob(bool v) { hasClearLineToMob_ = v; }
    void SetTargetIsMob(bool v) { targetIsMob_ = v; }
    void SetRecentlyHitMobTarget(bool v) { recentlyHitMob_ = v; }
    bool IsSearchReady() const { return searchReady_; }
    bool IgnoresObstacles() const;
    float TargetingDelay() const { return kTargetingAtMeDelay; }
    // The squared limit of each band and its score.
    const std::vector<std::pair<float, float>>& Bands() const { return bands_; }

    void OnDestroy() override;

  private:
    // The game mode asked of its link once per search, and only when a target needs it.
    struct ModeOnce {
        const Links& links;
        std::optional<GameMode> mode;
        GameMode Get();
    };
    bool IsValidTarget(ITargetable* candidate, ModeOnce& mode);
    PlayerBaseEntity* AsPlayer(ITargetable* t) const;
    bool ClearShot(glm::vec3 muzzle, glm::vec3 aim, float sqrDistance) const;
    bool LineReaches(glm::vec3 from, glm::vec3 to) const;
    glm::vec3 Muzzle() const;
    void MarkRelation(const std::string& id, TargetRelation relation);
    Engine::Routine CooldownRoutine();
    Engine::Routine RelationTimer(std::string id, TargetRelation relation);
    Engine::Routine MobMemoryRoutine();
    Engine::Routine MobLineRoutine();

    Engine::Ref<PlayerBaseEntity> entity_;
    std::map<std::string, std::array<bool, 4>> relationFlags_;
    std::map<std::string, std::array<Engine::RoutineHandle, 4>> relationTimers_;
    std::vector<std::pair<float, float>> bands_;
    float distanceSqr_ = 0;
    bool distanceValid_ = false;
    int32_t mask_ = 0;
    bool searchReady_ = false;
    bool explicit_ = false;
    bool hasClearLineToMob_ = false, targetIsMob_ = false, recentlyHitMob_ = false;
    Engine::RoutineHandle cooldown_, mobMemory_, mobLine_;
};

}  // namespace Quillory::Match
