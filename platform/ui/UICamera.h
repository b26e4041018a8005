#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Gui {

class Widget;

// The interface camera: converts between screen pixels (origin bottom-left) and interface world
// units, and dispatches this frame's touches to the topmost hit object (press, drag, click).
class UICamera : public Engine::Behaviour {
public:
    struct Statics {
        Engine::Ref<UICamera> current;
        glm::vec2 screenSize{1280.0f, 720.0f};
        Engine::Ref<Engine::GameObject> hoveredObject;
    };

    // Interface units per screen pixel.
    float pixelSize = 1.0f;
    // Screen pixels a touch must travel before it counts as a drag rather than a tap.
    float dragThreshold = 10.0f;

    static UICamera* Current();
    static glm::vec2 ScreenSize();
    static void SetScreenSize(glm::vec2 size);
    static Engine::GameObject* hoveredObject();

    glm::vec3 ScreenToWorld(glm::vec2 screen) const;
    glm::vec2 WorldToScreen(const glm::vec3& world) const;
    // The topmost object under the screen point that takes touches, or null.
    Engine::GameObject* Raycast(glm::vec2 screen) const;
    bool IsPressed(const Engine::GameObject* go) const;

    void Awake() override;
    void OnDestroy() override;

private:
    struct Press {
        Engine::Ref<Engine::GameObject> target;
        glm::vec2 start{0.0f};
        bool dragged = false;
    };
    void Dispatch();
    static Statics& S();

    std::unordered_map<int32_t, Press> presses_;
    Engine::Event<>::Token token_ = 0;
};

}  // namespace Gui
