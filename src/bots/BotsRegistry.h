#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "bots/BotSightRecord.h"
#include "bots/NavigationPoint.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Component;
class World;
}  // namespace Engine
namespace Quillory::Match {
class PlayerBaseEntity;
class PropEntity;
}  // namespace Quillory::Match

namespace BotAI {

class BaseBotAIController;
class BasePlayAgainsAbilityLogic;

// One bot's knowledge of the match: the enemies with whether it sees each, which of them have their
// ability on, one play-against logic per enemy ability, the mob spawn points still worth a visit
// and the props groups it may hide behind. Enemies are kept by player id with a handle on the
// entity, so an entry goes with its entity.
class BotsRegistry {
  public:
    using PlayerBaseEntity = Quillory::Match::PlayerBaseEntity;
    using PropEntity = Quillory::Match::PropEntity;

    struct Enemy {
        Engine::Ref<PlayerBaseEntity> entity;
        BotSightRecord record;
    };
    struct PropsSubGroup {
        std::shared_ptr<NavigationPoint> center;
        std::vector<Engine::Ref<PropEntity>> props;
    };
    struct PropsGroup {
        std::shared_ptr<NavigationPoint> center;
        std::vector<PropsSubGroup> subGroups;
    };

    // What the registry asks of the subsystems around it; unset links answer nothing.
    struct Links {
        // The mobs spawn controller's points; unset: what the mobs service lists.
        std::function<std::vector<Engine::Component*>()> mobSpawnPoints;
        // The entity's ability names (the abilities controller).
        std::function<std::vector<std::string>(PlayerBaseEntity&)> abilityNames;
        // The logic for (character, ability); unset: the base logic.
        std::function<std::shared_ptr<BasePlayAgainsAbilityLogic>(const std::string& character,
                                                                  const std::string& ability)>
            playAgainstLogicFor;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();

    BotsRegistry();
    ~BotsRegistry();
    BotsRegistry(const BotsRegistry&) = delete;
    BotsRegistry& operator=(const BotsRegistry&) = delete;

    Links links;

    void Init(BaseBotAIController* controller);
    // Must run before the world goes (the controller's teardown calls it).
    void Shutdown();

    // Refreshes each record's visibility first (through the bot's target finder); destroyed enemies
    // are dropped.
    const tsl::ordered_map<std::string, Enemy>& Enemies();
    bool AnyEnemyVisible();
    // Whether no visible enemy stands within `maxAngle` degrees of the way from `from` to `point`.
    bool NoVisibleEnemyToward(glm::vec3 from, glm::vec3 point, float maxAngle);
    void SetAbilityActive(const std::string& playerId, bool active);
    bool IsAbilityActive(const std::string& playerId) const;
    BasePlayAgainsAbilityLogic* PlayAgainstLogic(const std::string& abilityName) const;
    void RemoveMobSpawnPoint(const Engine::Component* point);
    const std::vector<Engine::Ref<Engine::Component>>& MobSpawnPoints() const { return mobSpawnPoints_; }
    const std::vector<PropsGroup>& PropsGroups() const { return propsGroups_; }
    BaseBotAIController* Controller() const;

  private:
    void AddEnemy(const std::string& playerId, PlayerBaseEntity* entity);
    void OnAnyPlayerSpawned(PlayerBaseEntity* entity);

    std::vector<Engine::Ref<Engine::Component>> mobSpawnPoints_;
    tsl::ordered_map<std::string, bool> abilityActive_;
    std::map<std::string, std::shared_ptr<BasePlayAgainsAbilityLogic>> playAgainstLogics_;
    tsl::ordered_map<std::string, Enemy> enemies_;
    std::vector<PropsGroup> propsGroups_;
    Engine::Ref<BaseBotAIController> controller_;
    bool subscribed_ = false;
    // The world whose spawn event is subscribed; the controller shuts the registry down in its
    // teardown, while the world is alive.
    Engine::World* world_ = nullptr;
    Engine::EventKey key_;
};

}  // namespace BotAI
