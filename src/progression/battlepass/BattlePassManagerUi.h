#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "progress/catalog/ItemParams.h"
#include "ui/input/SlideType.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

class BattlePassContentUi;

// The battle-pass slide of the lobby: the season, the level and token progress, the next level or
// the max-level exchange, the premium purchase, the level list, and the locked panel while the
// pass is locked. Its showing a running season keeps the manager from switching seasons.
class BattlePassManagerUi : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        Engine::Ref<BattlePassManagerUi> instance;
    };
    // An instance exists and shows a running season.
    static bool IsShowing();
    static BattlePassManagerUi* Instance();

    Engine::Ref<Engine::GameObject> _holder;
    Engine::Ref<Engine::GameObject> lockedContainer;
    Engine::Ref<Gui::Label> _battlesCounterLabel;
    Engine::Ref<Gui::Label> _nameLabel;
    Engine::Ref<Gui::Label> _seasonNumberLabel;
    Engine::Ref<Gui::Label> _timerLabel;
    Engine::Ref<Gui::Label> _progressLabel;
    Engine::Ref<BattlePassContentUi> _contentUi;
    Engine::Ref<Engine::GameObject> _levelContainer;
    Engine::Ref<Gui::Label> _levelLabel;
    Engine::Ref<Engine::GameObject> _maxLevelContainer;
    Engine::Ref<Engine::GameObject> _rewardContainer;
    Engine::Ref<Engine::GameObject> BuyPassObj;
    Engine::Ref<Engine::GameObject> BuyPassEffectObj;
    Engine::Ref<Engine::GameObject> _buyLevelContainer;
    Engine::Ref<Engine::GameObject> questsButtonUnlockHolder;
    Engine::Ref<Gui::Label> questsButtonTrophiesLabel;
    Engine::Ref<Gui::Label> _notIssuedRewardsLavel;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool Showing() const { return isShowing_; }
    void FullRefresh();
    void RefreshHeader();
    void RefreshList(bool scroll, bool force);
    void U_ShowPurchaseWindow();
    bool U_GiveRewardMaxLevel();
    void U_Hide();
    bool InvokeClick(std::string_view method) override;
    // What the exchange reward and the time left show (state of widgets not modelled here).
    const ItemParamsPtr& ExchangeReward() const { return exchangeReward_; }
    int64_t TimerSeconds() const { return timerSeconds_; }
    int32_t ParticlesPlayed() const { return particlesPlayed_; }

private:
    void RefreshSeasonInfo();
    void RefreshLevel(int32_t level);
    void RefreshProgress();
    void RefreshQuestsButton();
    void RefreshExchangeButton();
    void OnSlideChanged(UI::SlideType type);
    bool HolderActive() const;

    bool isShowing_ = false;
    bool subscribed_ = false;
    bool premiumWatch_ = false;
    ItemParamsPtr exchangeReward_;
    int64_t timerSeconds_ = 0;
    int32_t particlesPlayed_ = 0;
    Engine::Event<int32_t>::Token tokensToken_ = 0;
    Engine::Event<int32_t>::Token levelToken_ = 0;
    Engine::Event<int32_t>::Token unlockToken_ = 0;
    Engine::Event<>::Token purchaseClosedToken_ = 0;
    Engine::Event<UI::SlideType>::Token slideToken_ = 0;
    Engine::Event<>::Token languageToken_ = 0;
    Engine::Event<const ItemParamsPtr&>::Token itemToken_ = 0;
};

}  // namespace Quillory
