#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <glm/glm.hpp>
#include <unordered_set>
#include <vector>

#include "platform/engine/Event.h"

namespace Engine {
class World;
}

namespace Platform {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// Key codes with the values the game's runtime gave them; other codes may be cast in.
enum class KeyCode : int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1 = 49,
    A = 97,
    D = 100,
    S = 115,
    W = 119,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
};

struct Touch {
    int32_t fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};  // screen pixels, origin bottom-left
    glm::vec2 deltaPosition{0.0f};
    float deltaTime = 0.0f;
    int32_t tapCount = 1;
};

// Touches, keys and the primary pointer of one world, as of the current frame. Tests and the
// executable inject input between frames; the world's input step turns it into this frame's state.
// A finger changes phase at most once per frame (a begin and an end queued together take two
// frames, as a real tap does); a finger with nothing new reports Stationary.
class Input {
public:
    // The world's input, hooked into its input step on first use.
    static Input& Of(Engine::World& world);
    static Input& Current();

    // This frame.
    const std::vector<Touch>& touches() const { return touches_; }
    int32_t touchCount() const { return static_cast<int32_t>(touches_.size()); }
    // Throws std::out_of_range for an index outside the touches.
    const Touch& GetTouch(int32_t index) const;
    bool GetKey(KeyCode k) const { return held_.count(k) > 0; }
    bool GetKeyDown(KeyCode k) const { return down_.count(k) > 0; }
    bool GetKeyUp(KeyCode k) const { return up_.count(k) > 0; }
    // The text typed this frame, as a keyboard delivers it: "\b" erases the character before the
    // caret, "\n" or "\r" ends the line.
    const std::string& inputString() const { return inputString_; }
    glm::vec2 mousePosition() const { return pointer_; }
    bool GetMouseButton(int32_t button) const { return buttonsHeld_.count(button) > 0; }
    bool GetMouseButtonDown(int32_t button) const { return buttonsDown_.count(button) > 0; }
    bool GetMouseButtonUp(int32_t button) const { return buttonsUp_.count(button) > 0; }
    // Forgets the keys and buttons held and pressed this frame.
    void ResetInputAxes();
    int32_t resetCount() const { return resets_; }

    // Injection, applied at the next input step.
    void BeginTouch(int32_t finger, glm::vec2 at);
    void MoveTouch(int32_t finger, glm::vec2 to);
    void EndTouch(int32_t finger);
    void CancelTouch(int32_t finger);
    // The next input step reports exactly these touches (later queued frames follow one per step).
    void QueueTouches(std::vector<Touch> frame) { rawFrames_.push_back(std::move(frame)); }
    void QueueKeyDown(KeyCode k) { keyDown_.push_back(k); }
    void QueueKeyUp(KeyCode k) { keyUp_.push_back(k); }
    // A press and release within one frame.
    void QueueKeyTap(KeyCode k) {
        QueueKeyDown(k);
        QueueKeyUp(k);
    }
    // Text typed before the next input step, which reports it whole.
    void QueueText(const std::string& typed) { text_ += typed; }
    void SetPointerPosition(glm::vec2 at);
    void QueuePointerDown(int32_t button = 0);
    void QueuePointerUp(int32_t button = 0);
    // Desktop runs: the left pointer button acts as finger 0.
    bool emulateTouchesWithPointer = false;

    // Raised in the input step once this frame's state is in place.
    Engine::Event<> polled;

private:
    enum class Action : int32_t { Begin, Move, End, Cancel };
    struct Pending {
        Action action;
        int32_t finger;
        glm::vec2 at;
    };
    struct Finger {
        int32_t id;
        glm::vec2 position;
        glm::vec2 reported;
        TouchPhase phase;
    };
    void Poll();
    void PollTouches();
    Finger* FindFinger(int32_t id);

    Engine::World* world_ = nullptr;
    bool attached_ = false;
    std::vector<KeyCode> keyDown_, keyUp_;
    std::string text_, inputString_;
    std::vector<int32_t> buttonDown_, buttonUp_;
    std::unordered_set<KeyCode> down_, up_, held_;
    std::unordered_set<int32_t> buttonsDown_, buttonsUp_, buttonsHeld_;
    glm::vec2 pointer_{0.0f};
    std::deque<Pending> pending_;
    std::deque<std::vector<Touch>> rawFrames_;
    std::vector<Finger> fingers_;  // in the order they went down
    std::vector<Touch> touches_;
    int32_t resets_ = 0;
};

}  // namespace Platform
