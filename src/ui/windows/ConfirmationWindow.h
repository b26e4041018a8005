#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A confirmation with an optional confirm button and an optional cancel button.
class ConfirmationWindow : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* kCancelKey = "key_0100";

    Engine::Ref<Gui::Label> headerLabel;
    Engine::Ref<Gui::Label> textLabel;
    Engine::Ref<Gui::Label> confirmTextLabel;
    Engine::Ref<Gui::Label> cancelLabel;
    Engine::Ref<Gui::Button> buttonConfirm;
    Engine::Ref<Gui::Button> buttonCancel;
    glm::vec3 confirmPositionWithCancel{240.0f, -270.0f, 0.0f};
    glm::vec3 confirmPositionAlone{0.0f, -270.0f, 0.0f};

    // The confirm button only with a confirm text; the cancel button only when asked.
    void Show(const std::string& header, const std::string& text, const std::string& confirmText,
              std::function<void()> onConfirm, bool showCancel);
    void Hide();
    bool IsShown() const { return isShown_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Confirm();

    std::function<void()> onConfirm_;
    bool isShown_ = false;
    uint64_t confirmToken_ = 0;
    uint64_t cancelToken_ = 0;
};

}  // namespace Quillory::UI
