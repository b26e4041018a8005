#pragma once
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Render {
class Camera;
class Renderer;
}  // namespace Render

namespace Quillory::Match {

class PlayerBaseEntity;

// A marker at the screen's edge for a player out of view; hidden while the player is on screen.
class UIPointerBase : public Engine::Behaviour {
  public:
    static constexpr float kReferenceHeight = 1920.0f;
    static constexpr float kNotchedReferenceHeight = 1880.0f;

    // The marker's room on screen, in interface units around the centre.
    struct InnerRect {
        float left = 0, bottom = 0, width = 0, height = 0;
        bool Contains(glm::vec2 p) const {
            return p.x >= left && p.x <= left + width && p.y >= bottom && p.y <= bottom + height;
        }
    };
    // What the pointers read of the match, given by the composition root.
    struct Statics {
        std::function<Render::Camera*()> matchCamera;
        // The world point of the interface at that screen point (depth 0); none without an interface camera.
        std::function<std::optional<glm::vec3>(glm::vec3 screen)> uiScreenToWorld;
        std::function<bool()> matchRunning;
    };
    static Statics& S();

    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::GameObject> deadIconGo;
    float indicationRadius = 60.0f;
    float indicationPivotOffset = -30.0f;

    virtual void Bind(PlayerBaseEntity* entity);
    virtual void OnUpdated() {}
    void UpdatePosition();

    bool IsBound() const { return bound_; }
    bool IsShown() const;

    static bool IsNotchedScreen(int32_t width, int32_t height);
    static InnerRect Inner(int32_t width, int32_t height, float radius, float pivotOffset);
    // Where a marker at that local position stands on the edge.
    static glm::vec2 ClampToEdge(glm::vec2 local, int32_t width, int32_t height, float radius, float pivotOffset);

    // The fields the pointer kinds share.
    template <class T>
    static void BindFields(Engine::ComponentRegistry::Builder<T>& b) {
        b.Reference("container", static_cast<Engine::Ref<Engine::GameObject> T::*>(&T::container))
            .Reference("deadIconGo", static_cast<Engine::Ref<Engine::GameObject> T::*>(&T::deadIconGo))
            .Field("indicationRadius", static_cast<float T::*>(&T::indicationRadius))
            .Field("indicationPivotOffset", static_cast<float T::*>(&T::indicationPivotOffset));
    }
    static void Register(Engine::ComponentRegistry& registry);

  protected:
    bool bound_ = false;
    Engine::Ref<Engine::Transform> target_;
    Engine::Ref<Render::Renderer> targetRenderer_;
};

}  // namespace Quillory::Match
