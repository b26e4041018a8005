#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/TouchReceiver.h"
#include "platform/ui/Widget.h"
#include "ui/input/SlideDotState.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// One dot of the row under a paged sequence; a click asks for its page.
class SlideDotItem : public Engine::Behaviour, public Gui::TouchReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Event<SlideDotItem*> Clicked;
    Engine::Ref<Gui::Widget> _widget;
    Engine::Ref<Engine::GameObject> _selectedContainer;
    Engine::Ref<Engine::GameObject> _notSelectedContainer;
    Engine::Ref<Engine::GameObject> _locedContainer;
    // Takes the clicks; a locked dot has it switched off.
    Engine::Ref<Engine::Behaviour> _boxCollider;

    int32_t SlideIndex() const { return slideIndex_; }
    SlideDotState state() const { return state_; }
    bool clickable() const { return clickable_; }
    Gui::Widget* widget() const { return _widget ? _widget.Get() : GetComponent<Gui::Widget>(); }

    void ApplyDotData(const SlideDotData& data);
    void SetState(SlideDotState state);

    void OnClick() override {
        if (clickable_) Clicked.Raise(this);
    }

private:
    int32_t slideIndex_ = 0;
    SlideDotState state_ = SlideDotState::None;
    bool clickable_ = true;
};

}  // namespace Quillory::UI
