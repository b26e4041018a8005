#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "progression/tasks/DailyGiftsController.h"
#include "progression/tasks/GameTask.h"

namespace Engine {
class ComponentRegistry;
}
namespace Gui {
class Button;
}

namespace Quillory {

// The lobby's task button: quest tokens towards the bonus gift, its first item, the new and
// takeable counters. Tapping it opens the quests slide.
class GameTasksButton : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Over the available entries of the daily, story and battle-pass lists.
    struct Counts {
        int32_t newCount = 0;
        int32_t takeCount = 0;
    };
    static Counts CountEntries();

    Engine::Ref<Engine::GameObject> _holder;
    Engine::Ref<Gui::ProgressBar> progress;
    Engine::Ref<Engine::GameObject> _itemView;
    Engine::Ref<Gui::Label> _itemLabel;
    Engine::Ref<Engine::GameObject> _newContainer;
    Engine::Ref<Gui::Label> _newLabel;
    Engine::Ref<Engine::GameObject> _takeContainer;
    Engine::Ref<Gui::Label> _takeLabel;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void U_OpenGameTaskWindow() {}

    void RefreshButton();
    void RefreshProgress();
    void RefreshBonusItem();
    void RefreshCounters();
    // The progress last shown: tokens clamped to the price, and the price.
    int32_t ProgressValue() const { return progressValue_; }
    int32_t ProgressMax() const { return progressMax_; }

private:
    void OpenQuestsSlide();

    bool subscribed_ = false;
    int32_t progressValue_ = 0, progressMax_ = 0;
    Engine::Ref<Gui::Button> button_;
    Engine::Connection clickToken_;
    Engine::Connection configToken_, closedToken_;
    Engine::Connection completedToken_;
    Engine::Connection rewardedToken_;
    DailyGiftsController* gifts_ = nullptr;
    Engine::Connection tokensToken_, giftToken_;
    Engine::Connection bonusToken_;
};

}  // namespace Quillory
