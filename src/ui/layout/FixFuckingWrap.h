#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ScrollView.h"
#include "ui/input/SlideContent.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Puts a scroll view back at its start each time its lobby slide content is fitted to the slide.
class FixFuckingWrap : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::ScrollView> ScrollView;
    Engine::Ref<SlideContent> slide;

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<SlideContent> subscribed_;
    Engine::Event<>::Token token_ = 0;
};

}  // namespace Quillory::UI
