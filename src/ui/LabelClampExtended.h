#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A label that grows with its text up to a maximum width, then shrinks or clamps its content.
class LabelClampExtended : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    int32_t widgetMaxWidth = 100;
    bool UseEllipsis = false;
    bool shrink = false;
    bool NextFrameCallback = false;
    Engine::Event<> onResize;

    void LateUpdate() override;

private:
    std::string lastText_;
    bool raiseNextFrame_ = false;
    Engine::Ref<Gui::Label> label_;
};

}  // namespace Quillory::UI
