#pragma once
#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Quillory {

// An arrow at the player in the battle-royale training match that points back towards the safe
// zone: along the nearest way point, or at the zone's centre once the player is in the zone's
// approach. It hides itself when the player is back inside.
class TutorialArrowZonePointer : public Engine::Behaviour {
public:
    static constexpr float kTurnRate = 6.0f;
    static constexpr float kFirstStageHideDistance = 3.0f;
    static void Register(Engine::ComponentRegistry& registry);
    static TutorialArrowZonePointer* Instance();

    Engine::Ref<Engine::Transform> arrow;

    void Show(bool show);
    void SetTargetZone(bool targetIsZone);
    bool IsShown() const { return shown_; }
    glm::vec3 Target() const { return target_; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ChooseTarget();

    bool targetIsZone_ = false;
    glm::vec3 target_{0.0f};
    bool shown_ = false;
};

}  // namespace Quillory
