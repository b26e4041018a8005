#pragma once
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "progress/catalog/ItemParams.h"
#include "progression/tasks/DailyGiftsController.h"
#include "progression/tasks/ui/DailyGiftsWindow.h"
#include "progression/tasks/ui/GameTaskLockedView.h"
#include "progression/tasks/ui/GameTasksWindow.h"
#include "ui/WidgetLayout.h"

namespace Engine {
class ComponentRegistry;
}
namespace Quillory::UI {
class Slide;
class SlideContent;
}  // namespace Quillory::UI

namespace Quillory {

// The task screen on the lobby's quests slide: opens when the slide comes in, past the task gate;
// below it the slide shows the locked placeholder. Holds the quest-token bar towards the bonus gift
// and the battle-pass token tab.
class GameTasksManagerUi : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static constexpr int32_t kPassTokens = 6001;

    struct Statics {
        Engine::Ref<GameTasksManagerUi> instance;
        Engine::Event<> Opened;
        Engine::Event<> Closed;
    };
    static Statics& S();
    static GameTasksManagerUi* Instance() { return S().instance.Get(); }
    static bool IsOpen();
    static Engine::Event<>& Opened() { return S().Opened; }
    static Engine::Event<>& Closed() { return S().Closed; }
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> _holder;
    Engine::Ref<Gui::ProgressBar> _progressUi;
    Engine::Ref<Gui::ProgressBar> _progressTab;
    Engine::Ref<Engine::GameObject> _rewardContainer;
    Engine::Ref<Engine::GameObject> _rewardTakeContainer;
    Engine::Ref<Engine::GameObject> _bonusGiftAvailableContainer;
    Engine::Ref<Engine::GameObject> _bonusGiftsBoxCollider;
    Engine::Ref<UI::SlideContent> slideContent;
    Engine::Ref<Engine::GameObject> availableObj;
    // The placeholder's progress towards the gate.
    Engine::Ref<UI::GameTaskLockedView> _lockedView;
    Engine::Ref<DailyGiftsWindow> _dailyGiftsWindow;  // optional
    Engine::Ref<GameTasksWindow> _dailyTaskWindow, _storyTaskWindow, _battlePassTaskWindow;
    Engine::Ref<Gui::ScrollView> _scrollView;
    Engine::Ref<Gui::Panel> _scrollPanel;
    Engine::Ref<UI::WidgetLayout> _widgetLayout;  // the column

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    bool Open();
    void Hide();
    void ShowRewards(const std::vector<ItemParamsPtr>& items, Engine::GameObject* from);
    void U_Hide() { Hide(); }
    void U_GiveBonusGifts();
    void U_ShowBattlePassWindow();
    bool InvokeClick(std::string_view method) override;

    bool OpenFlag() const { return open_; }
    // The bars' last values: quest tokens of the price, pass tokens of the next level.
    int32_t QuestTokens() const { return questTokens_; }
    int32_t QuestPrice() const { return questPrice_; }
    int32_t PassTokens() const { return passTokens_; }
    int32_t PassNextLevel() const { return passNext_; }

    void RefreshQuestTokens();
    void RefreshBonusGift();
    void RefreshBattlePassTab();
    void Relayout();
    // The task windows in the column after the last relayout, top to bottom, and whether the
    // gifts panel stood above them.
    std::vector<GameTasksWindow*> Column() const;
    bool GiftsPanelInColumn() const { return giftsInColumn_; }

private:
    void RefreshBonus();
    void OnItemsChanged(const ItemParamsPtr& item);
    void OnSlideChanged(UI::Slide* slide);
    bool OnOwnSlide() const;
    void OnWindowHidden(GameTasksWindow* window);
    std::vector<GameTasksWindow*> Windows() const;

    std::vector<Engine::Ref<GameTasksWindow>> column_;
    bool giftsInColumn_ = false;
    std::vector<Engine::Connection> hiddenTokens_;

    bool open_ = false;
    bool subscribed_ = false;
    int32_t questTokens_ = 0, questPrice_ = 0, passTokens_ = 0, passNext_ = 0;
    DailyGiftsController* gifts_ = nullptr;
    Engine::Connection bonusToken_;
    Engine::Connection bonusTakenToken_;
    Engine::Connection itemsToken_;
    Engine::Connection slideToken_;
};

}  // namespace Quillory
