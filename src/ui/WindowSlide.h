#pragma once
#include "platform/engine/Ref.h"
#include "platform/ui/Widget.h"
#include "ui/SlideContentSource.h"
#include "ui/SlideSelector.h"
#include "ui/WindowBase.h"
#include "platform/engine/Connection.h"
#include "platform/engine/RefTo.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A carousel page that counts as a window while it is the selected page.
class WindowSlide : public WindowBase {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // The carousel components that select and fill this page.
    Engine::RefTo<SlideSelector> centerOnWidget;
    Engine::RefTo<SlideContentSource> slideContent;
    Engine::Ref<Gui::Widget> slideWidget;

    bool HardwareBackByDefault() const override { return false; }
    bool IsPushed() const { return isPushed; }
    void RefreshPushed();

protected:
    void Created() override;
    void Activated() override;
    void Deactivated() override;
    void Destroyed() override;

private:
    void OnSlideSetUp(Gui::Widget* slide);
    bool isPushed = false;
    Engine::Connection setUp_;
    Engine::Connection select_;
};

}  // namespace Quillory::UI
