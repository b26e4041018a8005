#pragma once
#include <functional>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
class Transform;
}  // namespace Engine
namespace Render {
class Renderer;
}
namespace Tweening {
class TweenScale;
}
namespace Quillory::Match {
class PlayerBaseEntity;
}

namespace Quillory {

class FloorAnimatedPointer;

namespace CharacterVisualManager {
class CanShowPlayerGameObject;
}

// The local player's movement cursor on the floor: it follows the movement stick, springs back to
// the centre with a pop when the stick is released and shows the stick's auto-hold progress.
class PlayerFloorCursor : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // What the cursor reads of the movement stick this frame.
    struct Stick {
        bool inputActive = false;
        bool held = false;
        bool autoHold = false;
        glm::vec2 direction{0.0f};
        float unclampedLength = 0.0f;
        bool inPointAutoHold = false;
        bool holdPointAvailable = false;
        float pointRatio = 0.0f;
        float autoHoldProgress = 0.0f;
    };
    struct Links {
        // None without a joystick.
        std::function<std::optional<Stick>()> stick;
        std::function<glm::quat()> cameraRotation;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();

    static constexpr float kPopScale = 0.42f;
    static constexpr float kDepthStretch = 1.3f;

    Engine::Ref<Match::PlayerBaseEntity> player;
    Engine::Ref<Engine::Transform> visual;
    Engine::Ref<Engine::GameObject> visualCircle;
    Engine::Ref<CharacterVisualManager::CanShowPlayerGameObject> visualArrow;
    Engine::Ref<Render::Renderer> holdProgressRenderer;
    float holdTime = 0.25f;
    float moveSpeedThreshold = 11.0f;
    float returnCursorSpeed = 0.7f;
    Engine::Ref<Render::Renderer> cursorRenderer;
    float colorChangeSpeed = 1.0f;
    Engine::Ref<Tweening::TweenScale> onEndCursorTweener;
    Engine::Ref<FloorAnimatedPointer> animatedCursor;
    float posMultiplierX = 2.0f, posMultiplierY = 2.0f;
    float magnitudeMulti = 2.0f;
    float xClamp = 1.0f, zClamp = 1.0f;
    Links links;

    void Init(Match::PlayerBaseEntity* entity);
    void OnFinishedPopupVisualTween();
    void LateUpdate() override;

    // What the frame-animated pointer is given (0 without an in-point auto hold).
    float PointerProgress() const { return pointerProgress_; }
    bool PopPlayed() const { return popPlayed_; }
    glm::vec3 Offset() const { return offset_; }

private:
    void Steer(const Stick& s);
    void ReturnToCentre();

    glm::vec3 currentLocal_{0.0f}, startLocal_{0.0f}, offset_{0.0f};
    bool autoHold_ = false;
    bool popPlayed_ = true;
    bool wasInputActive_ = false;
    bool popScaleReset_ = false;
    bool heldSincePop_ = false;
    bool popDone_ = false;
    glm::vec2 storedDirection_{0.0f};
    bool subtractStored_ = false;
    float pointerProgress_ = 0.0f;
};

}  // namespace Quillory
