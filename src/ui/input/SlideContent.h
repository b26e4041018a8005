/*
 * Declares page content that keeps a link back to its slide and reports placement and selection
 * through events.
 */
#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/AnchoredRect.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/SlideContentSource.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

class Slide;

// The content the lobby hands over for one carousel page; fitted to the page when placed.
class SlideContent : public Engine::Behaviour, public SlideContentSource {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Widget> widget;
    // Raised only when widget is set, unlike ContentSetUpForSlide, which every Setup raises.
    Engine::Event<> ContentSetUp;
    Engine::Event<> ContentSelected;
    std::vector<Engine::Ref<Gui::ScrollView>> scrollsToUpdate;
    // Anchored again in list order, before the scroll views are reset; null entries are skipped.
    std::vector<Engine::Ref<Gui::AnchoredRect>> rectsToUpdate;

    Slide* slide() const;
    // Runs on each reposition of the slide, so handlers of the set-up events must stand being
    // called repeatedly.
    void Setup(Slide* slide);
    void OnSelect() { ContentSelected.Raise(); }
    bool IsSelected() const;

private:
    void RefreshLayout();
    Engine::Ref<Slide> slide_;
};

}  // namespace Quillory::UI
