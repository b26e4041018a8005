#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_set>
#include <vector>

#include "engine/Event.h"

namespace Engine {
class World;
}

namespace Gui {

enum class KeyCode : int32_t { None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32 };
enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int32_t fingerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// Keys and touches of one world. Tests and the platform queue events between frames; the world's
// input step makes them this frame's state.
class Input {
public:
    static Input& Of(Engine::World& world);
    static Input& Current();

    void QueueKeyDown(KeyCode k) { queuedDown_.push_back(k); }
    void QueueKeyUp(KeyCode k) { queuedUp_.push_back(k); }
    // A press and release within one frame.
    void QueueKeyTap(KeyCode k) {
        QueueKeyDown(k);
        QueueKeyUp(k);
    }
    void QueueTouch(const Touch& t) { queuedTouches_.push_back(t); }
    void BeginTouch(int32_t finger, glm::vec2 at);
    void MoveTouch(int32_t finger, glm::vec2 to);
    void EndTouch(int32_t finger);

    bool GetKeyDown(KeyCode k) const { return down_.count(k) > 0; }
    bool GetKeyUp(KeyCode k) const { return up_.count(k) > 0; }
    bool GetKey(KeyCode k) const { return held_.count(k) > 0; }
    const std::vector<Touch>& touches() const { return touches_; }
    int32_t touchCount() const { return static_cast<int32_t>(touches_.size()); }
    // Clears the key state of this frame.
    void ResetInputAxes();
    int32_t resetCount() const { return resets_; }

    // Raised in the world's input step after this frame's state is in place.
    Engine::Event<> polled;

private:
    void Poll();
    bool attached_ = false;
    std::vector<KeyCode> queuedDown_, queuedUp_;
    std::vector<Touch> queuedTouches_;
    std::unordered_set<KeyCode> down_, up_, held_;
    std::vector<Touch> touches_;
    std::vector<std::pair<int32_t, glm::vec2>> last_;
    int32_t resets_ = 0;
};

}  // namespace Gui
