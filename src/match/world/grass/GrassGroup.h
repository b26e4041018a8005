#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine
namespace Render {
class Renderer;
}

namespace Quillory::Match {

class GrassCollider;
class NearGrassCollider;
class PlayerBaseEntity;

// Patches and near triggers that belong together: it counts who stands in them, tells a player's
// grass visuals to hide it on every patch entered and to show it when it left the group's last
// patch, and updates its patches every frame while anyone is present.
class GrassGroup : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kFadeTime = 0.6f;

    // The players' grass visuals; unset: the character view hears the change of visibility.
    struct Links {
        std::function<void(PlayerBaseEntity&, bool hidden, float delayToInvis, int32_t groupNumber)> setHiddenInGrass;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();

    Links links;
    Engine::Ref<Engine::Transform> centerGrassPoint;
    int32_t groupNumber = 0;
    float delayToInvis = 0.5f;
    std::vector<Engine::Ref<GrassCollider>> grassColliders;
    std::vector<Engine::Ref<NearGrassCollider>> nearGrassColliders;
    std::vector<Engine::Ref<Render::Renderer>> substrateRenderers;

    float FadeTime() const { return kFadeTime; }
    int32_t OccupiedCount() const { return occupied_; }
    int32_t InsideCount(const PlayerBaseEntity& p) const;
    int32_t Presence(const PlayerBaseEntity& p) const;

    void PlayerEnteredGrass(PlayerBaseEntity& p);
    void PlayerLeftGrass(PlayerBaseEntity& p);
    void SetOccupancy(bool entered, PlayerBaseEntity& p);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    using Counts = std::vector<std::pair<Engine::Ref<PlayerBaseEntity>, int32_t>>;
    static int32_t* Find(Counts& counts, const PlayerBaseEntity& p);
    static int32_t Read(const Counts& counts, const PlayerBaseEntity& p);
    void SetHidden(PlayerBaseEntity& p, bool hidden);

    Counts inside_;
    Counts presence_;
    int32_t occupied_ = 0;
};

}  // namespace Quillory::Match
