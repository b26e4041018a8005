#pragma once
#include <functional>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine
namespace Render {
class Camera;
}
namespace Tweening {
class TweenPosition;
}

namespace Quillory::Match {

class PlayerBaseEntity;
class PlayerCharacterView;

// The match camera rig: follows one node from a fixed slant, trails behind fast movement and
// keeps the visible area inside the world's camera bounds.
class PlayerCameraController : public Engine::Behaviour {
  public:
    struct CameraBounds {
        float left = 0, right = 0, bottom = 0, top = 0;
        float planeHeight = 0;
    };
    struct Links {
        // The world's camera bounds; none: no clamping.
        std::function<std::optional<CameraBounds>()> cameraBounds;
        // The match-start option; orthographic unless it says otherwise.
        std::function<bool()> useOrthographicCam;
    };
    struct Statics {
        Engine::Ref<PlayerCameraController> instance;
        Engine::Event<> Created;
        Engine::Event<> ProjectionChanged;
    };
    static Statics& S();
    static PlayerCameraController* instance() { return S().instance.Get(); }

    Engine::Ref<Render::Camera> camera;
    float distance = 20;
    float slopeAngle = 40;
    float orthographicWorldWidth = 6.2f;
    glm::vec3 targetOffset{0};
    float maxCamLag = 5;
    float camLagSpeed = 5;
    float lagSensetive = 1;
    Engine::Ref<Tweening::TweenPosition> shootEffectTweener;
    Engine::Ref<Tweening::TweenPosition> cameraShacer;
    Links links;

    static void Register(Engine::ComponentRegistry& registry);

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void SetTarget(Engine::Transform* node);
    void SetSpectatorTarget(Engine::Transform* start, Engine::Transform* target, bool snap);
    Engine::Transform* FollowTarget() const { return target_.Get(); }
    glm::vec3 TargetOffset() const { return targetOffset; }
    void SetTargetOffset(glm::vec3 offset) { targetOffset = offset; }
    glm::quat Rotation() const;
    void SnapNextFrame() { snap_ = true; }
    void SetOrthographic(bool on);
    void ToggleProjection();
    void Shake();
    // The character's shot kick; not for a weapon that ignores obstacles.
    void OnCameraShakeEvent(bool weaponIgnoresObstacles);
    void PlayShootEffect();
    // The local player's entity came into play: follow its shot kick and snap to it.
    void OnPlayerSpawned(PlayerBaseEntity& entity);
    void SetMoverControl(bool on) { moverControl_ = on; }
    bool IsMoverControlled() const { return moverControl_; }

    // The view's extents on the bounds plane and the last look point, for tests and logs.
    float ExtentUp() const { return up_; }
    float ExtentDown() const { return down_; }
    float ExtentWidth() const { return width_; }
    float PlaneOffset() const { return planeOffset_; }
    glm::vec3 LookPoint() const { return lookPoint_; }
    glm::vec3 CameraForward() const;

    void RecomputeExtents();

  private:
    void UnsubscribeShake();

    Engine::Ref<Engine::Transform> target_;
    Engine::Ref<PlayerCharacterView> shakeView_;
    Engine::Ref<PlayerBaseEntity> localPlayer_;
    // The kick tween's own offsets: each spawn scales these, so repeated spawns never compound.
    std::optional<std::pair<glm::vec3, glm::vec3>> kickOffsets_;
    glm::vec3 previous_{0};
    bool snap_ = false;
    bool moverControl_ = false;
    float up_ = 0, down_ = 0, width_ = 0, planeOffset_ = 0;
    bool cachedOrtho_ = true;
    float cachedSize_ = 0, cachedDistance_ = 0, cachedSlope_ = 0, cachedFov_ = 0;
    glm::vec3 lookPoint_{0};
};

}  // namespace Quillory::Match
