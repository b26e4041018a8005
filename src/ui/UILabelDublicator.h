/*
 * Declares a component that mirrors one label's text onto a list of others, subscribed from Awake
 * to OnDestroy.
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

// Copies a label's text to other labels whenever it changes.
class UILabelDublicator : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> mainLabel;
    std::vector<Engine::Ref<Gui::Label>> listLabelsForDuplicate;

    void Awake() override;
    void OnDestroy() override;

private:
    void Copy();
    // Kept apart from mainLabel so that OnDestroy unsubscribes from the label that issued token_.
    Engine::Ref<Gui::Label> subscribed_;
    Engine::Event<>::Token token_ = 0;
};

}  // namespace Quillory::UI
