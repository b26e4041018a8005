#pragma once
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "matchbase/InGameTargets.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"
#include "platform/physics/RaycastHit.h"

namespace Quillory::Match {

class ITargetable;
class PlayerBaseEntity;

// A bot's aim: targets inside a rectangle around the bot that stands for a human's screen, ranked
// by a small score of nearness and kind, preferring a clear shot.
class BotTargetFinder {
  public:
    using TargetRecord = InGameTargets::TargetRecord;
    static constexpr float kBoxHalfWidth = 6;
    static constexpr float kBotsVisibilityRadiusSqr = 370;

    // Whether the bot's grass visual controller lets it see the target; unset: always.
    std::function<bool(ITargetable* target, const std::string& botId)> isVisibleTo;

    void Init(PlayerBaseEntity* bot);
    ITargetable* FindTarget(std::vector<TargetRecord>& records);
    ITargetable* FindBattleRoyaleTarget(std::vector<TargetRecord>& records);
    ITargetable* FindNearestTarget(std::vector<TargetRecord>& records);
    bool IsTargetVisible(ITargetable* target);
    bool HasClearShot(ITargetable* target, bool obstaclesMatter);
    // The clear-shot test short of its rays: it turns the weapon's aim point toward the target and
    // places the muzzle, as the test does.
    void AimForClearShot(ITargetable* target, bool obstaclesMatter);
    // Whether this bot sees `other`, a bot of its registry; `botPos` and `self` are BotPosition()
    // and Bot(), looked up once by a caller that asks of many.
    bool SeesBot(PlayerBaseEntity* other, glm::vec3 botPos, PlayerBaseEntity* self);
    PlayerBaseEntity* Bot() const { return bot_.Get(); }
    glm::vec3 BotPosition() const;
    bool RaycastObstacles(Engine::Ray ray, Engine::RaycastHit& hit, float length);
    bool IsLineBlocked(glm::vec3 from, glm::vec3 to) const;
    bool IsInsideBox(ITargetable* target) const;
    float TargetFindDistanceSqr();
    glm::vec3 Muzzle() const { return muzzle_; }
    glm::vec2 Box() const { return {boxX_, boxZ_}; }
    // Sign of (score of b - score of a).
    int CompareCandidates(ITargetable* a, ITargetable* b) const;

  private:
    ITargetable* Find(std::vector<TargetRecord>& records, bool battleRoyale);
    static void SortByDistance(std::vector<TargetRecord>& records);
    // Also gives the valid candidates, nearest first, for a search that found no clear shot.
    // `distancesKnown`: each record's sqrDistance is the one from BotPosition() to its target now.
    ITargetable* ChooseFromRecords(std::vector<TargetRecord>& records, glm::vec3 muzzle, bool battleRoyale,
                                   bool distancesKnown, std::vector<ITargetable*>& candidates);
    // `player` is the target's player entity (null for another target), `self` the bot's entity.
    bool IsValidCandidate(ITargetable* target, PlayerBaseEntity* player, glm::vec3 botPos, glm::vec3 targetPos,
                          bool battleRoyale, PlayerBaseEntity* self);
    // `self` is the bot entity, resolved once by a caller that tests many targets.
    bool Visible(ITargetable* target, float radiusSqr, glm::vec3 botPos, PlayerBaseEntity* self);
    // The box test of an offset from the bot to a target.
    bool InBox(glm::vec3 offset) const;
    void RefreshMuzzle();
    bool HitsNonDefault(glm::vec3 from, glm::vec3 to) const;
    // The shot from the muzzle at the target's aim point first meets a body off the default layer.
    bool ShotCounts(ITargetable* t, glm::vec3 muzzle) const;
    // The clear-shot test's aiming; its answer when no ray is needed, else the two rays' ends (the
    // muzzle and the target point, each to be shifted by +side and -side), left out unless wanted.
    struct ShotLines {
        std::optional<bool> answer;
        glm::vec3 side{0}, target{0};
    };
    ShotLines AimShot(ITargetable* target, bool obstaclesMatter, bool wantLines);

    Engine::Ref<PlayerBaseEntity> bot_;
    glm::vec3 muzzle_{0};
    int32_t targetMask_ = 0, groundMask_ = 0;
    float boxHalfWidth_ = kBoxHalfWidth;
    float distanceSqr_ = 0;
    bool distanceValid_ = false;
    float boxX_ = 0, boxZ_ = 0;
};

}  // namespace Quillory::Match
