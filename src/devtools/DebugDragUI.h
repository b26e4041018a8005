#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Ref.h"
#include "platform/ui/DragDropItem.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine
namespace Gui {
class Sprite;
class Widget;
}  // namespace Gui

namespace Quillory {

class DebugWindow;

// The drag handle of a debug window: moves its target with the finger and keeps it inside the
// panel (by the window frame's size when the window is expanded, else by the handle's own).
class DebugDragUI : public Gui::DragDropItem {
public:
    static constexpr float kRootHeight = 768.0f;
    static void Register(Engine::ComponentRegistry& registry);

    struct Rect {
        glm::vec2 min{0.0f}, max{0.0f};
    };

    Engine::Ref<Engine::Transform> _uiRoot;
    Engine::Ref<Gui::Widget> _uiPanel;
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Gui::Sprite> _sprite;
    Engine::Ref<DebugWindow> window;

    // The rectangle a w × h box may move in inside the panel corners c0 (bottom-left) and c2
    // (top-right), relative to the root at r.
    static Rect RectFor(glm::vec3 c0, glm::vec3 c2, glm::vec3 r, float w, float h);
    // x and y into the rectangle, z to 0.
    static glm::vec3 Clamp(glm::vec3 position, const Rect& rect);
    // The text form "x&y&z"; a text that is not three numbers reads as zero.
    static std::string FormatPosition(glm::vec3 p);
    static glm::vec3 ParsePosition(const std::string& text);

    // Not kept: reading gives zero.
    glm::vec3 SavedPosition() const { return glm::vec3(0.0f); }
    void SetSavedPosition(glm::vec3 p) { (void)FormatPosition(p); }

    void Start() override;
    void ClampToScreen();
    void StopDrag() { StopDragging(); }
    void OnApplicationFocus(bool focused) override;
    void Update() override;

protected:
    void OnDragDropMove(const glm::vec2& delta) override;
    void OnDragDropRelease(Engine::GameObject*) override {}

private:
    bool focused_ = true;
};

}  // namespace Quillory
