#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "progression/tasks/ui/GameTasksWindow.h"
#include "ui/input/SlideDotState.h"
#include "ui/input/SlidesDotsController.h"
#include "ui/input/SlidesScrollController.h"

namespace Quillory {

// Tasks as horizontal slides with page dots: it opens on the task most worth looking at, counts
// a new task as seen once its slide rests in the centre, and after a reward moves on to the next
// task still to take unless the slides were moved meanwhile.
class SlidesTaskWindow : public GameTasksWindow {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<UI::SlidesScrollController> _slidesScrollController;
    Engine::Ref<UI::SlidesDotsController> _slidesDotsController;
    Engine::Ref<Gui::Label> _questsProgressLabel;
    Engine::Ref<Gui::Label> _questsCompleteLabel;

    void OnEnable() override;
    void OnDisable() override;
    void Open() override;
    void SetEntries(const std::vector<GameTaskEntry>& entries) override;
    void OnRewardTaken(GameTaskItemView* row) override;
    void OnRewardTakenIndicationDone() override;
    virtual bool TrackSeenCurrent();

    // The slide to centre on: the first reward to take, else the first not taken, else the last task.
    static int32_t FocusIndex(const std::vector<GameTaskEntry>& entries);
    int32_t CentreIndex() const { return centreIndex_; }
    bool SlidesMoved() const { return slidesMoved_; }

private:
    void OnSlideChanged(int32_t index);
    int32_t FirstNotTaken() const;

    Engine::Ref<GameTaskItemView> centreRow_;
    int32_t centreIndex_ = -1;
    bool slidesMoved_ = false;
    std::vector<UI::SlideDotData> dots_;
    Engine::Connection slideChanged_;
    Engine::Connection moved_;
};

}  // namespace Quillory
