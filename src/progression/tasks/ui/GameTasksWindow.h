#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskEntry.h"
#include "progression/tasks/GameTaskType.h"
#include "progression/tasks/ui/GameTaskItemView.h"

namespace Quillory {

// A list of tasks as rows under a header with the new and takeable badges. Rows are made from the
// row template when first needed and rebound afterwards, never destroyed; the keys of new tasks the
// player has seen are handed to the task manager when the screen closes.
class GameTasksWindow : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    template <class W>
    static void RegisterFields(Engine::ComponentRegistry::Builder<W>& b) {
        using GO = Engine::Ref<Engine::GameObject> W::*;
        using L = Engine::Ref<Gui::Label> W::*;
        b.Reference("_widget", static_cast<Engine::Ref<Gui::Widget> W::*>(&W::_widget))
            .Reference("_holder", static_cast<GO>(&W::_holder))
            .Field("_rowTemplate", static_cast<std::string W::*>(&W::_rowTemplate))
            .Field("_rowHeight", static_cast<int32_t W::*>(&W::_rowHeight))
            .Reference("_widgetLayout", static_cast<GO>(&W::_widgetLayout))
            .Reference("_newContainer", static_cast<GO>(&W::_newContainer))
            .Reference("_newLabel", static_cast<L>(&W::_newLabel))
            .Reference("_takeContainer", static_cast<GO>(&W::_takeContainer))
            .Reference("_takeLabel", static_cast<L>(&W::_takeLabel));
    }

    Engine::Ref<Gui::Widget> _widget;
    Engine::Ref<Engine::GameObject> _holder;
    std::string _rowTemplate = "UI/Tasks/GameTaskRow";
    int32_t _rowHeight = 0;  // 0: the row widget's own height
    Engine::Ref<Engine::GameObject> _widgetLayout;
    Engine::Ref<Engine::GameObject> _newContainer;
    Engine::Ref<Gui::Label> _newLabel;
    Engine::Ref<Engine::GameObject> _takeContainer;
    Engine::Ref<Gui::Label> _takeLabel;

    Engine::Event<GameTasksWindow*> Hidden;

    virtual GameTaskType TaskType() const { return GameTaskType::None; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void Open() { Show(); }
    virtual void Show();
    virtual void Hide();
    virtual void SetEntries(const std::vector<GameTaskEntry>& entries);
    virtual void OnTaskCompleted(GameTask* task, bool flag);
    virtual void OnRewardTaken(GameTaskItemView* row);
    virtual void OnRewardTakenIndicationDone() {}
    virtual void OnUnlockIndicationDone() {}

    bool IsShown() const { return _holder && _holder->activeSelf(); }
    void UpdateSeen();
    void FlushSeen();
    bool TrackSeen(GameTaskItemView* row);
    void RefreshCounters();
    void RefreshRow(GameTask* task);
    GameTaskItemView* FindRow(const std::string& key) const;
    void OnGiveRewardsClicked(GameTaskItemView* row);
    void OnRefreshClicked(GameTaskItemView* row);

    const std::vector<Engine::Ref<GameTaskItemView>>& Rows() const { return rows_; }
    int32_t NewCount() const { return newCount_; }
    int32_t TakeCount() const { return takeCount_; }
    const std::vector<std::string>& SeenKeys() const { return seen_; }

protected:
    // The window's own list's change event, held while the window is enabled.
    virtual Engine::Connection ListenForListChanges() { return {}; }
    // Shows the entries, or hides the window when there are none (false).
    bool ShowEntries(const std::vector<GameTaskEntry>& entries);
    void EnsureRows(size_t count);
    void Resize();
    void RepositionLayout();

    std::vector<GameTaskEntry> entries_;

private:
    std::vector<Engine::Ref<GameTaskItemView>> rows_;
    std::vector<std::string> seen_;
    int32_t measuredHeight_ = -1;
    int32_t newCount_ = 0, takeCount_ = 0;
    bool subscribed_ = false;
    Engine::Connection completedToken_;
    Engine::Connection progressToken_;
    Engine::Connection listChanged_;
};

}  // namespace Quillory
