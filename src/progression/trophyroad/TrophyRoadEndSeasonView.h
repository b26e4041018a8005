#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/trophyroad/TrophyRoadEndSeasonData.h"
#include "ui/windows/BaseStaticView.h"
#include "ui/windows/IStaticView.h"

namespace Engine {
class ComponentRegistry;
}

namespace Sources::Scripts::TrophyRoad {

// The end-of-season window: last season's best, the next season's start and the best ever;
// closing it runs the descriptor's action.
class TrophyRoadEndSeasonView : public Engine::Behaviour,
                                public Quillory::UI::IStaticView<Quillory::TrophyRoadEndSeasonData> {
public:
    using View = Quillory::UI::BaseStaticView<TrophyRoadEndSeasonView, Quillory::TrophyRoadEndSeasonData>;
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> lastSeasonTopTrophies;
    Engine::Ref<Gui::Label> nextSeasonStartTrophies;
    Engine::Ref<Gui::Label> overallTopTrophies;
    Engine::Ref<Gui::Button> closeBtn;  // the window's own close control

    void ShowInternal(const Quillory::TrophyRoadEndSeasonData& data) override;
    void HideInternal() override;

    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void()> onClosed_;
    Engine::Event<>::Token closeToken_ = 0;
};

}  // namespace Sources::Scripts::TrophyRoad
