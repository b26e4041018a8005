#pragma once
#include "platform/engine/Ref.h"
#include "platform/ui/Widget.h"
#include "ui/SlideContentSource.h"
#include "ui/SlideSelector.h"
#include "ui/WindowBase.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A carousel page that counts as a window while it is the selected page.
class WindowSlide : public WindowBase {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Non-owning; the carousel components outlive their pages' subscriptions.
    SlideSelector* centerOnWidget = nullptr;
    SlideContentSource* slideContent = nullptr;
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
    Engine::Event<Gui::Widget*>::Token setUpToken_ = 0;
    Engine::Event<>::Token selectToken_ = 0;
    bool setUpSubscribed_ = false;
    bool selectSubscribed_ = false;
};

}  // namespace Quillory::UI
