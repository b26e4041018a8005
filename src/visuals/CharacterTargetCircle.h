#pragma once
#include "matchbase/GameMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine
namespace Render {
class Renderer;
}
namespace Quillory::Match {
class PlayerBaseEntity;
class PlayerTargetFindController;
}  // namespace Quillory::Match

namespace Quillory {

// The local player's targeting range drawn on the floor: a circle as wide as twice the range,
// hidden from the hide distance on and while the local player is dead.
class CharacterTargetCircle : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::Transform> circle;
    float distanceForHide = 10;
    Engine::Ref<Render::Renderer> circleRenderer;
    Render::Color defaultColor = Render::Color::White();
    Render::Color tutorialColor{1, 1, 0, 1};

    // Nothing unless the player is the local one: shows the circle, tinted for the first-steps
    // tutorial, and follows the player's death and respawn.
    void Bind(Match::PlayerBaseEntity& player, Match::GameMode mode);
    void ApplyDistanceSqr(float distanceSqr);
    bool IsShown() const;
    // Redraws on the finder's distance event; at the player's spawn and respawn the player's own
    // finder is taken when none is known yet.
    void Follow(Match::PlayerTargetFindController* finder);
    void ApplyFromFinder();

    void OnDisable() override;

private:
    void Leave();
    Engine::Ref<Match::PlayerBaseEntity> player_;
    Engine::Ref<Match::PlayerTargetFindController> finder_;
    float lastSqr_ = 0;
};

}  // namespace Quillory
