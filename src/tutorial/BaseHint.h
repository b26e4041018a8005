#pragma once
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine
namespace Gui {
class Label;
}
namespace Quillory::UI {
class WindowBase;
}

namespace Quillory {

// A hint over an interface element: follows its target and shows an optional localised text.
class BaseHint : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> hintLabel;

    void Init(Engine::Transform* target, UI::WindowBase* window, const std::optional<std::string>& textKey);
    void Relocalize();
    void Show();
    void Hide();
    bool IsShown() const;
    Engine::Transform* Target() const { return target_.Get(); }
    UI::WindowBase* Window() const { return window_.Get(); }

private:
    Engine::Ref<Engine::Transform> target_;
    Engine::Ref<UI::WindowBase> window_;
    std::optional<std::string> textKey_;
};

// The component of every hint template.
class PrefabHint : public BaseHint {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
