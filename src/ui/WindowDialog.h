#pragma once
#include "ui/WindowBase.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A window that is on its stack exactly while its object is active.
class WindowDialog : public WindowBase {
public:
    static void Register(Engine::ComponentRegistry& registry);

protected:
    void Activated() override {
        WindowBase::Activated();
        Stack().Push(this);
    }
    void Deactivated() override {
        WindowBase::Deactivated();
        Stack().Remove(this);
    }
};

}  // namespace Quillory::UI
