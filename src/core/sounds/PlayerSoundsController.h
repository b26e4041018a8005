#pragma once
#include <glm/glm.hpp>
#include <string>

#include "core/collections/EventSubscriptions.h"
#include "core/sounds/ISoundEntity.h"
#include "platform/audio/EventInstance.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Core {

// A player entity's own sounds in a match: steps, shots, the shooting loop, death, grass, the
// ultimate, reloading, healing and the target mark.
class PlayerSoundsController : public Engine::Behaviour {
public:
    static constexpr const char* CharactersParameter = "Characters";
    static constexpr const char* BomberName = "Bomber";

    std::string footStepEventPath;
    std::string shootEventPath;
    std::string loopShootEventPath;  // the character name is appended
    std::string deadEventPath;
    std::string grassEnterEventPath;
    std::string activateUltimateEventPath;
    std::string deactivateUltimateEventPath;
    std::string reloadEventPath;
    std::string shootWithNoAmmoEventPath;
    std::string targetMarkAppearEventPath;
    std::string regenerationEventPath;

    static void Register(Engine::ComponentRegistry& registry);

    // Binds to the entity (a scene component implementing ISoundEntity) and its character.
    void Init(const std::string& characterName, ISoundEntity* entity);

    void OnDestroy() override;

private:
    ISoundEntity* Entity() const { return entityRef_ ? entity_ : nullptr; }
    Engine::GameObject* Anchor() const;
    glm::vec3 EntityPosition() const;
    Audio::EventInstance Make(const std::string& path, bool withParameter) const;
    void AttachAndStart(const Audio::EventInstance& instance) const;
    void OnInitialized();
    void OnAnimationSound(const std::string& name);
    void OnAnimationShoot(ShootSoundType type);
    void StopLoop();
    void PlayLoop();
    void OnUltimate(bool on);

    ISoundEntity* entity_ = nullptr;
    Engine::Ref<Engine::Component> entityRef_;
    std::string characterName_;
    float characterValue_ = 0.0f;
    bool isBomber_ = false;
    Audio::EventInstance footstep_, shoot_, loop_, death_, ultimateOn_, ultimateOff_, reload_, shootNoAmmo_;
    EventSubscriptions subscriptions_;
    Engine::Event<>::Token initializedToken_ = 0;
};

}  // namespace Core
