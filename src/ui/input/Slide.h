/*
 * Declares the frame that ties one carousel page to its dot and its content, with all three links
 * replaced together by Setup.
 */
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Widget.h"
#include "ui/input/SlideType.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

class UISlides;
class SlideDot;
class SlideContent;

// One page frame of the lobby carousel, holding the page's content.
class Slide : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Widget> widget;
    SlideType type = SlideType::None;

    UISlides* slides() const;
    SlideDot* dot() const;
    SlideContent* content() const;

    void Setup(UISlides* slides, SlideDot* dot, SlideContent* content);
    // Fits the content to the frame again, for use after the frame's size changes; does nothing
    // when widget is null.
    void RepositionContent();
    void OnSelect();
    // False when no carousel is set, as is IsCentered.
    bool IsSelected() const;
    bool IsCentered() const;

private:
    Engine::Ref<UISlides> slides_;
    Engine::Ref<SlideDot> dot_;
    Engine::Ref<SlideContent> content_;
};

}  // namespace Quillory::UI
