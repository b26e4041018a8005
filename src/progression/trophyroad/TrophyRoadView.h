/*
 * Declares the trophy road window, a component opened and closed through BaseStaticView. The
 * references are filled from the template by Register, and the code checks them for null before
 * use. The private part holds what must survive between calls: the saved scroll state, the running
 * reveal and the tokens that undo the event subscriptions.
 */
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "progress/catalog/ItemParams.h"
#include "progression/trophyroad/TrophyRoadViewData.h"
#include "progression/trophyroad/TrophyRoadWrapGrid.h"
#include "ui/input/SlideType.h"
#include "ui/screen/SafeAreaApplyer.h"
#include "ui/widgets/TimerUi.h"
#include "ui/windows/BaseStaticView.h"
#include "ui/windows/IStaticView.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Sources::Scripts::TrophyRoad {

// The scrolling trophy road window: every step of the ladder, centred on the reached one, with
// the season's countdown.
class TrophyRoadView : public Engine::Behaviour, public Quillory::UI::IStaticView<Quillory::TrophyRoadViewData> {
public:
    using View = Quillory::UI::BaseStaticView<TrophyRoadView, Quillory::TrophyRoadViewData>;
    static void Register(Engine::ComponentRegistry& registry);
    // Replaces the countdown text when the timer runs out while the window is open.
    static constexpr const char* kComingSoon = "Next Season coming soon!";

    Engine::Ref<Engine::GameObject> bgObj;
    // Faded together: 0.01 while the window is prepared, 1 once it is revealed.
    std::vector<Engine::Ref<Gui::Panel>> panels;
    Engine::Ref<Gui::Button> closeBtn;
    Engine::Ref<TrophyRoadWrapGrid> wrapGrid;
    // Shown together with a running countdown and hidden when there is none.
    Engine::Ref<Engine::GameObject> nextSeasonLabel;
    Engine::Ref<Quillory::UI::TimerUi> timer;
    Engine::Ref<Gui::Button> scrollToCurrentButton;
    // Its anchors are updated after the grid has been centred.
    Engine::Ref<Gui::Widget> panel;
    Engine::Ref<Quillory::UI::SafeAreaApplyer> safeAreaApplyer;

    // The window's instance once it has been made.
    static TrophyRoadView* Instance() { return View::Instance(); }

    // The descriptor carries nothing this method reads; the content comes from TrophyRoadModel.
    void ShowInternal(const Quillory::TrophyRoadViewData& data) override;
    void HideInternal() override;
    // Shows the item flying from startPoint and defers its inventory change. Does nothing for a
    // null item or without an indications controller.
    void ShowClaimedReward(const Quillory::ItemParamsPtr& item, Engine::Transform* startPoint);
    void CenterOnReached();
    void RestoreScroll();
    void OnMarkerVisibilityChanged(bool visible);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine RevealAfterTwoFrames();

    // Zero until the first reveal has finished; RestoreScroll uses both saved values as they are.
    glm::vec3 savedScrollPosition_{0.0f};
    glm::vec2 savedClipOffset_{0.0f};
    // Kept so that reopening or destroying the window can stop a reveal still waiting.
    Engine::RoutineHandle reveal_;
    // These three tokens last from Awake to OnDestroy.
    Engine::Event<>::Token closeToken_ = 0;
    Engine::Event<>::Token scrollToken_ = 0;
    Engine::Event<>::Token safeAreaToken_ = 0;
    // Lasts from OnEnable to OnDisable, and is valid only while slideSubscribed_ is true.
    Engine::Event<Quillory::UI::SlideType>::Token slideToken_ = 0;
    bool slideSubscribed_ = false;
};

}  // namespace Sources::Scripts::TrophyRoad
