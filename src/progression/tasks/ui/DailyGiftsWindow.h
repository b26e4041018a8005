#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "progression/tasks/DailyGiftsController.h"
#include "progression/tasks/ui/DailyGiftsItemView.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The daily gifts panel on the task screen: one view per gift of the current set, a countdown to
// the next gift, and the available gift opened by a tap.
class DailyGiftsWindow : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> _holder;
    std::string _prefab = "UI/Tasks/DailyGiftView";
    Engine::Ref<Engine::GameObject> _widgetLayout;
    Engine::Ref<Engine::GameObject> _timerContainer;
    Engine::Ref<Gui::Label> _timer;

    bool IsOpen() const;
    void Show();
    void OnGiftClicked(int32_t index);

    const std::vector<Engine::Ref<DailyGiftsItemView>>& Views() const { return views_; }
    // Whole seconds left on the countdown; 0 once it has finished or is hidden.
    int32_t TimerSeconds() const { return static_cast<int32_t>(timerLeft_ + 0.999); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FillGifts();
    void EnsureViews(size_t n);
    void UpdateTimer();
    void OnGiftAvailable(int32_t index);
    void RefreshGiftState(int32_t index);
    void ShowTimerText();

    std::vector<Engine::Ref<DailyGiftsItemView>> views_;
    std::vector<DailyGiftsController::Items> lists_;
    double timerLeft_ = 0.0;
    Engine::Connection availableToken_;
    Engine::Connection changedToken_;
};

}  // namespace Quillory
