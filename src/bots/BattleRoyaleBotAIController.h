#pragma once
#include <functional>
#include <string>
#include <vector>

#include "bots/BaseBotAIController.h"
#include "matchbase/PickableType.h"
#include "platform/engine/FirstComponentCache.h"

namespace Quillory::Abilities {
class PlayerAbilitiesController;
}

namespace BotAI {

class BattleRoyaleBotParameters;

// The bots of battle-royale matches and their training: attack bounds from the targeting distance
// (close range in a newbie's match), half the spawn health as the low-health mark, the zone watch,
// the sorting of spawned pickables, the area-strike relay, ability use and the frame loop that
// turns the brain's decisions into motion, facing and shooting.
class BattleRoyaleBotAIController : public BaseBotAIController {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kCloseRangeDistance = 6.0f;
    static constexpr float kLowHealthShareAtSpawn = 0.5f;
    static constexpr float kNearEdge = 2.0f;
    static constexpr float kInsideEdge = 1.0f;
    static constexpr float kZoneCheckWait = 1.0f;
    static constexpr float kStrikeRadiusShare = 1.1f;

    // A pickable as the controller and the brain read it.
    struct PickableInfo {
        std::string id;
        Quillory::Match::PickableType type = Quillory::Match::PickableType::Gem;
        // Still in the world to be taken.
        bool available = true;
        bool healBonus = false;
    };
    // What the battle-royale bots read of the match world; unset links answer the neutral value.
    struct BrLinks {
        // Unset: the object's name, a gem, available.
        std::function<PickableInfo(Engine::Component& item)> pickableInfo;
        // Distance from a point to the zone's edge (negative outside); unset: the world's zone.
        std::function<float(glm::vec3)> distanceToEdge;
        // The zone's damage (its dealer); unset: none.
        std::function<bool(IDamageDealer*)> isZoneDealer;
        // Subscribes (true) or unsubscribes the area-strike handler to the area damage warnings.
        std::function<void(BattleRoyaleBotAIController&, bool subscribe)> areaStrikes;
        // The zone's points of interest of grass (false) or camper spots (true).
        std::function<std::vector<glm::vec3>(bool camperSpots)> zonePoints;
    };
    struct BrStatics {
        struct Statics {
            BrLinks defaults;
        };
    };
    static BrStatics::Statics& BrS();

    BrLinks brLinks;

    void Awake() override;

    float LowHealthThreshold() const override { return lowHealthLimit_; }
    void Init() override;
    void OnPlayerSpawned(PlayerBaseEntity* entity) override;
    bool CanUseAbility() override;
    void UseAbility() override;
    void OnRoundStarted() override;
    void Teardown() override;
    void OnTeleported(glm::vec3 position, glm::quat rotation) override;
    void OnDamaged(float amount, IDamageDealer* dealer) override;
    void OnPickableSpawned(Engine::Component* item) override;
    void OnPickableTaken(Engine::Component* item, PlayerBaseEntity* picker) override;
    void OnMobDied(glm::vec3 position, IDamageDealer* killer, bool isBig, Engine::Component* mob) override;
    ITargetable* FindTarget() override;
    void UpdateFrame() override;

    // The area damage's warning: raised for the bot when it stands within 1.1 times the radius.
    void OnAreaStrike(glm::vec3 point, float sqrRadius, float distance);

    bool IsTraining() const { return training_; }
    bool ZoneReact() const { return zoneReact_; }
    bool NearZoneEdge() const { return nearZoneEdge_; }
    const std::string& AbilityName() const { return abilityName_; }
    BattleRoyaleBotParameters* BattleRoyaleParameters() const { return brParameters_; }
    std::vector<Engine::Component*> ReachablePickables() const { return Live(reachable_); }
    std::vector<Engine::Component*> UnreachablePickables() const { return Live(unreachable_); }
    std::vector<Engine::Component*> HealthPacks() const { return Live(healthPacks_); }
    std::vector<glm::vec3>& GrassPoints() { return grassPoints_; }
    std::vector<glm::vec3>& CamperSpots() { return camperSpots_; }
    void ForgetPickable(Engine::Component* item);
    void DropPickable(Engine::Component* item) { OnPickableTaken(item, nullptr); }
    PickableInfo InfoOf(Engine::Component& item) const;
    float DistanceToZoneEdge(glm::vec3 point) const;
    // One pass of the zone watch (the routine runs it once a second, every frame while reacting).
    void ZoneWatchPass();

  private:
    using Items = std::vector<Engine::Ref<Engine::Component>>;
    static std::vector<Engine::Component*> Live(const Items& items);
    static bool Contains(const Items& items, const Engine::Component* item);
    Engine::Routine ZoneWatch();
    glm::vec3 BotPosition() const;
    Quillory::Abilities::PlayerAbilitiesController* AbilitiesController();

    float lowHealthLimit_ = 0.0f;
    bool training_ = false;
    bool zoneReact_ = false;
    bool nearZoneEdge_ = false;
    std::string abilityName_;
    BattleRoyaleBotParameters* brParameters_ = nullptr;
    Items reachable_, unreachable_, healthPacks_;
    std::vector<glm::vec3> grassPoints_, camperSpots_;
    Engine::RoutineHandle zoneWatch_;
    bool strikesSubscribed_ = false;
    // Asked whenever the brain may use its ability.
    Engine::FirstComponentCache<Quillory::Abilities::PlayerAbilitiesController> abilities_;
};

}  // namespace BotAI
