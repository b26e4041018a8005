/*
 * Declares a bot controller that adds two one-way flags to the base: one set by the first damage,
 * one by the activation. It also keeps pickables sorted by whether the bot can use them, behind
 * plain read accessors. Abilities are off altogether, both in the query and in the call.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bots/BaseBotAIController.h"
#include "match/world/pickables/PickableItem.h"

namespace BotAI {

class TutorialBotParameters;

// The first-steps tutorial's bots: the match start does not release them, only the tutorial's
// activation does, and they fight only once they have been hit. Their frame loop turns the
// tutorial brain's decisions into motion, facing and shooting.
class TutorialBotAIController : public BaseBotAIController {
  public:
    static void Register(Engine::ComponentRegistry& registry);
    using PickableItem = Quillory::Match::PickableItem;
    using Pickables = std::map<int32_t, Engine::Ref<PickableItem>>;

    // Compared with the target find distance at spawn; a distance of exactly 6 still makes a close
    // range fighter.
    static constexpr float kCloseRangeDistance = 6.0f;
    static constexpr float kLowHealthShareAtSpawn = 0.5f;

    // Zero until the bot's own entity has spawned.
    float LowHealthThreshold() const override { return lowHealthLimit_; }
    void Init() override;
    void OnPlayerSpawned(PlayerBaseEntity* entity) override;
    bool CanUseAbility() override { return false; }
    // Empty on purpose of the rule above: a caller that does not ask CanUseAbility() first still
    // fires nothing.
    void UseAbility() override {}
    void OnRoundStarted() override;
    void ActivateBot() override;
    void OnTeleported(glm::vec3 position, glm::quat rotation) override;
    void OnDamaged(float amount, IDamageDealer* dealer) override;
    void OnPickableSpawned(Engine::Component* item) override;
    void OnPickableTaken(Engine::Component* item, PlayerBaseEntity* picker) override;
    void OnMobDied(glm::vec3 position, IDamageDealer* killer, bool isBig, Engine::Component* mob) override;
    void UpdateFrame() override;

    bool Provoked() const { return provoked_; }
    TutorialBotParameters* TutorialParameters() const { return tutorialParameters_; }
    // Refers to the live map, whose entries are handles that may outlast their items, so resolve
    // each one before use.
    const Pickables& ReachablePickables() const { return reachable_; }
    const Pickables& UnreachablePickables() const { return unreachable_; }
    std::vector<PickableItem*> HealthPacks() const;
    const std::string& AbilityName() const { return abilityName_; }

  private:
    void HoldStill();

    float lowHealthLimit_ = 0.0f;
    bool provoked_ = false;
    // Read at spawn to decide whether the health floor is needed.
    bool released_ = false;
    // Points into the object behind Parameters() and is not owned here; null before Init.
    TutorialBotParameters* tutorialParameters_ = nullptr;
    Pickables reachable_, unreachable_;
    std::vector<Engine::Ref<PickableItem>> healthPacks_;
    std::string abilityName_;
};

}  // namespace BotAI
