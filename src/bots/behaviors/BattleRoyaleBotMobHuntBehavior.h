#pragma once
#include <functional>
#include <vector>

#include "bots/brains/BattleRoyaleAIBotSubBehavior.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Component;
}

namespace BotAI {

class BattleRoyaleBotRoamBehavior;

// The roam's farming phase: pick the best mob spawn point left for the bot, walk to it and engage
// its mob; in the final zone's mob group it farms only half of that group before it gives up.
class BattleRoyaleBotMobHuntBehavior : public BattleRoyaleAIBotSubBehavior {
  public:
    static constexpr float kTeammateFarSqr = 150.0f;

    // What the hunt reads of the mobs subsystem and the mode; unset end-zone links: no end-zone group.
    struct Links {
        // The living mob on a spawn point, none when it is gone; unset: the mobs service's answer.
        std::function<ITargetable*(Engine::Component* spawnPoint)> mobOf;
        // A spawn point's end-zone connection value, and the zone's current one.
        std::function<int32_t(Engine::Component* spawnPoint)> endZoneConnectionOf;
        std::function<int32_t()> currentEndZoneConnection;
        // The spawn points of the mobs registered under a connection value.
        std::function<std::vector<Engine::Component*>(int32_t connection)> endZoneSpawnPoints;
        // A player's current gems.
        std::function<int32_t(PlayerBaseEntity&)> currentGems;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();

    explicit BattleRoyaleBotMobHuntBehavior(BotBrain& brain);
    ~BattleRoyaleBotMobHuntBehavior() override;

    Links links;
    float fightSqrDistance = 300.0f;

    void SetParent(BattleRoyaleAIBotSubBehavior* parent) override;
    void Activate() override;
    void Tick() override;
    void Deactivate() override;

    Engine::Component* TargetSpawnPoint() const { return targetSpawnPoint_.Get(); }
    bool EndZoneMobs() const { return endZoneMobs_; }
    int32_t EndZoneQuota() const { return endZoneQuota_; }
    size_t EndZoneCount() const { return endZoneMobList_.size(); }

  private:
    void ChooseTarget();
    ITargetable* MobOf(Engine::Component* point) const;
    Engine::Component* BestOf(const std::vector<Engine::Component*>& points) const;
    bool InBotSet(const Engine::Component* point) const;
    void DropTarget();
    void GiveUpFarming();
    void OnMobSpawnPointCleared(Engine::Component* point);
    void OnZoneEscapeStarted();

    BattleRoyaleBotRoamBehavior* owner_ = nullptr;
    Engine::Ref<Engine::Component> targetSpawnPoint_;
    bool firstSelection_ = true;
    bool endZoneMobs_ = false;
    int32_t endZoneQuota_ = 0;
    bool followingTeammate_ = false;
    std::vector<Engine::Ref<Engine::Component>> endZoneMobList_;
    Engine::Ref<BattleRoyaleBotAIController> subscribed_;
};

}  // namespace BotAI
