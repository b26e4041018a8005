/*
 * Declares a component that only displays: its own state is a set of subscription tokens, and what
 * it shows is read from the battle-pass manager at each refresh.
 */
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "progression/battlepass/BattlePassSeasonConfig.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The lobby's battle-pass button: the level, the token progress and a mark for takeable rewards.
class BattlePassButton : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> _holder;
    Engine::Ref<Gui::Label> progressLabel;
    Engine::Ref<Gui::Label> levelLabel;
    Engine::Ref<Engine::GameObject> TakeRewardsObj;

    void OnEnable() override;
    void OnDisable() override;
    void U_OpenBattlePass() {}

    void RefreshVisibility();
    void RefreshProgress();
    void RefreshTakeRewards();
    // Static and free of widgets, so it can be asked about a table and track without a button; a
    // null table gives false.
    static bool HasTakeableReward(const BattlePassSeasonConfig::RewardTable* table, TypeReward track);

private:
    // True while the tokens below belong to live subscriptions.
    bool subscribed_ = false;
    Engine::Event<>::Token changedToken_ = 0, endedToken_ = 0, rewardToken_ = 0;
    Engine::Event<int32_t>::Token tokensToken_ = 0, levelToken_ = 0;
};

}  // namespace Quillory
