/*
 * Declares a toggle whose clicks and code writes share one value and one redraw, with the event
 * raised for clicks alone.
 */
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/TouchReceiver.h"
#include "platform/ui/Widget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A two-state toggle: a click inverts it and tells its handlers; writing the value from code does not.
class OnOffButton : public Engine::Behaviour, public Gui::TouchReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Widget> onStateWidget;
    Engine::Ref<Gui::Widget> offStateWidget;
    // Copied once, at first use; later changes have no effect.
    bool startingValue = false;

    // Not const, because the first call may have to take in startingValue.
    bool Value();
    void SetValue(bool value);
    // The caller keeps the token and passes it to RemoveChangedHandler to unsubscribe.
    Engine::Event<bool>::Token AddChangedHandler(Engine::Event<bool>::Fn fn) { return changed_.Add(std::move(fn)).Detach(); }
    void RemoveChangedHandler(Engine::Event<bool>::Token t) { changed_.Remove(t); }

    void Click();
    void OnClick() override { Click(); }
    void Awake() override { Refresh(); }

private:
    void EnsureInitialised();
    void Refresh();

    bool value_ = false;
    // Tells a value not yet taken apart from a real false.
    bool initialised_ = false;
    Engine::Event<bool> changed_;
};

}  // namespace Quillory::UI
