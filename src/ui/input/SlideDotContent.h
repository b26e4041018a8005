/*
 * Declares the passive half of a dot, which SlideDot parents, moves and resizes.
 */
#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/AnchoredRect.h"
#include "platform/ui/Widget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

class SlideDot;

// What a carousel page's dot shows.
class SlideDotContent : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Widget> widget;
    std::vector<Engine::Ref<Gui::AnchoredRect>> rectsToUpdate;

    SlideDot* dot() const;
    void Setup(SlideDot* dot);
    // Call once widget has its new size, as SlideDot::UpdateRects does; null entries are skipped.
    void UpdateRects() {
        for (const auto& r : rectsToUpdate) {
            if (r) r->ResetAndUpdateAnchors();
        }
    }
    void OnSelect() {}

private:
    Engine::Ref<SlideDot> dot_;
};

}  // namespace Quillory::UI
