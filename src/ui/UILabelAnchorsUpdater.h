/*
 * Declares a component that links one label's text changes to the anchors of other widgets, with a
 * subscription lasting from Start to OnDestroy.
 */
#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Re-anchors a list of rectangles whenever a label's text changes.
class UILabelAnchorsUpdater : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> label;
    std::vector<Engine::Ref<Gui::Widget>> rectsToUpdate;

    void Start() override;
    void OnDestroy() override;
    void Run();

private:
    // The token is only meaningful together with this label.
    Engine::Ref<Gui::Label> subscribed_;
    Engine::Event<>::Token token_ = 0;
};

}  // namespace Quillory::UI
