#pragma once
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class World;
}  // namespace Engine

namespace Quillory::Match {

struct Bounds2D {
    float left = -100, right = 100, bottom = -100, top = 100;
    bool operator==(const Bounds2D&) const = default;
};
void to_json(Engine::Json& j, const Bounds2D& b);
void from_json(const Engine::Json& j, Bounds2D& b);

// On the world root of a match scene: stretches the world along its depth axis by 1 / cos of the
// camera's slope, keeps the camera bounds in step, offers the same stretch for ground-plane
// directions and turns the world for the other side when the scene asks for it.
class WorldController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // The game mode's side of the camera (1 or 2; 0 without a mode) and its creation event.
    struct Links {
        std::function<int32_t()> cameraSide;
        std::function<Engine::Event<>*()> modeCreatedEvent;
    };
    struct Statics {
        Engine::Ref<WorldController> instance;
        Engine::Event<> Started;
        Links defaults;
    };
    static Statics& S();
    static WorldController* Instance();

    Bounds2D camBounds;
    float camBoundsPlaneHeight = 0;
    bool scaleWorld = true;
    bool rotateWorldForOtherSide = false;
    bool dontRotateCamera = false;
    Links links;
    Engine::Event<> ScaleChanged;

    float DepthScale() const { return depthScale_; }
    float WorldAspectFactor() const { return worldAspectFactor_; }
    Bounds2D CameraBounds();
    glm::vec3 ScaleForWorldAspect(glm::vec3 direction) const;
    bool RotateWorldForOtherSide() const { return rotateWorldForOtherSide; }
    Engine::Event<>::Token AddScaleChangedHandler(std::function<void()> handler) { return ScaleChanged.Add(std::move(handler)).Detach(); }
    void RemoveScaleChangedHandler(Engine::Event<>::Token token) { ScaleChanged.Remove(token); }

    void UpdateWorldScale();
    void RotateWorld();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCameraCreated();

    float worldAspectFactor_ = 1.0f;
    float depthScale_ = 1.0f;
    Bounds2D scaledBounds_;
    float boundsScale_ = 0.0f;
    Engine::Event<>* modeCreated_ = nullptr;
};

}  // namespace Quillory::Match
