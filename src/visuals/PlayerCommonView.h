#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "core/pools/PoolItemDealer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/render/Color.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine
namespace Render {
class Material;
class Renderer;
}  // namespace Render
namespace Tweening {
class TweenScale;
}
namespace Quillory::Match {
class PlayerBaseEntity;
}

namespace Quillory {

// What every player shows around itself: the floor marker in its side's colour, the target mark
// while it is aimed at, dust puffs while it walks, and the colliders switched off while it is dead.
class PlayerCommonView : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr const char* kCenterZonePointer = "CenterZonePointer";

    Engine::Ref<Tweening::TweenScale> targetMarkObj;
    Engine::Ref<Engine::GameObject> targetMarkTriangle;
    Engine::Ref<Render::Renderer> playerMarkerRenderer;
    Render::Color myMarkerColor{0, 1, 0, 1};
    Render::Color teammateMarkerColor{0, 0, 1, 1};
    Render::Color enemyMarkerColor{1, 0, 0, 1};
    Core::PoolItemDealer stepDustParticlePoolItem;
    float stepParticlesDelay = 0.3f;
    glm::vec3 stepPaticlesPositionOffset{0.0f, 0.26f, 0.0f};

    Engine::Event<> TargetMarkShown;

    // Subscribes to players' spawns; in the battle-royale training creates the zone pointer above.
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The spawn of a player: binds when it is this view's own.
    void OnPlayerSpawned(Match::PlayerBaseEntity* player);

    void ShowTargetMark(bool shown);
    void SetMarkerShown(bool shown);
    void SetMarkerAlpha(Render::Color color);
    void SetMarkerColor(Render::Color color);
    // The marker's own colour from now on, as blinks return to it: the player's team's colour.
    void SetTeamColour(Render::Color color);
    void BlinkMarker(Render::Color color, float blinkTime, float stayTime);

    bool IsInitialised() const { return initialised_; }
    Match::PlayerBaseEntity* Player() const { return player_.Get(); }
    Render::Color MarkerColor() const;
    Render::Color MarkerBaseColor() const { return baseColor_; }
    bool IsBlinking() const { return blinking_; }
    Engine::GameObject* ZonePointer() const { return zonePointer_.Get(); }

    static PlayerCommonView* Of(Match::PlayerBaseEntity& player);

private:
    Render::Material* MarkerMaterial();
    void OnKilled();
    void OnRespawned();
    void SpawnDust();
    void StopBlink();
    void Unsubscribe();
    Engine::Routine BlinkRoutine(Render::Color color, float half, float stay);
    Engine::Routine Fade(Render::Color goal, float seconds);

    Engine::Ref<Match::PlayerBaseEntity> player_;
    Engine::Ref<Engine::GameObject> zonePointer_;
    std::shared_ptr<Render::Material> markerMaterial_;
    Render::Color baseColor_ = Render::Color::White();
    bool initialised_ = false;
    bool spawnSubscribed_ = false;
    float stepTimer_ = 0;
    Engine::RoutineHandle blink_;
    bool blinking_ = false;
    // The colliders' states before death, given back at respawn.
    bool controllerWasOn_ = true, characterColliderWasOn_ = true;
};

}  // namespace Quillory
