#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/physics/ITriggerReceiver.h"

namespace Engine {
class Collider;
class ComponentRegistry;
}  // namespace Engine
namespace Render {
class Material;
class MeshRenderer;
}  // namespace Render

namespace Quillory::Match {

class GrassGroup;
class PlayerBaseEntity;

// One patch of tall grass. It keeps who stands in it and decides whether it is see-through for
// the local viewer (isTransparent) and for which bots (the bot-visibility set); its material
// follows at the end of the frame with a fade.
class GrassCollider : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr int kRingLevels = 3;

    // What the patch asks of the subsystems above it; unset links do nothing (or answer false).
    struct Links {
        // A bot entered or left the patch (the bot's controller).
        std::function<void(PlayerBaseEntity& bot, GrassCollider& patch)> botEntered;
        std::function<void(PlayerBaseEntity& bot, GrassCollider& patch)> botLeft;
        // The player's grass visuals hold its revealed flag (after it shot).
        std::function<bool(PlayerBaseEntity&)> isRevealed;
        // The local player's grass visuals look again at the occupant.
        std::function<void(PlayerBaseEntity& occupant)> recheckTarget;
    };
    struct Statics {
        Links defaults;
        // Every patch that woke, in wake order; destroyed ones drop out when read.
        std::vector<Engine::Ref<GrassCollider>> woken;
    };
    static Statics& S();
    // The patches of `world` on active objects, without a walk over the scene.
    static std::vector<GrassCollider*> ActivePatches(Engine::World& world);

    Links links;
    Engine::Ref<Engine::Collider> trigger;
    std::vector<Engine::Ref<Render::MeshRenderer>> grassMesh;
    std::vector<Engine::Ref<GrassCollider>> listNearbyGrass;
    Engine::Ref<GrassGroup> grassGroup;
    std::shared_ptr<Render::Material> OriginalMaterial;
    std::shared_ptr<Render::Material> TransparentMaterial;

    bool isTransparent = false;
    bool HasRevealedEnemy() const { return reveal_; }
    const std::set<std::string>& BotVisibility() const { return botVisibility_; }
    bool IsTransparentForBot(const std::string& botId) const { return botVisibility_.count(botId) > 0; }
    std::vector<PlayerBaseEntity*> Occupants() const;
    PlayerBaseEntity* LocalOccupant() const { return local_.Get(); }
    bool AppliedTransparent() const { return applied_; }
    size_t MaterialCopies() const { return copies_.size(); }

    // Locks the patch for the rest of the frame when made see-through.
    void SetGrassTransparent(bool on);
    void RemoveOccupant(PlayerBaseEntity* p);
    void UpdateTransparency();
    // The patch's rings: three levels of neighbours, duplicates visited again.
    void ForRings(const std::function<void(GrassCollider&)>& fn);
    void OpenWithRings();
    void CloseWithRings();
    void AddBotVisibility(const std::string& id) { botVisibility_.insert(id); }
    void RemoveBotVisibility(const std::string& id) { botVisibility_.erase(id); }
    // Late in the frame: the lock goes, and the material follows isTransparent.
    void ReleaseLockAndApply();
    void ApplyTransparency(bool on);

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    Engine::Routine Fade(bool on);
    PlayerBaseEntity* EntityOf(Engine::Collider* other) const;
    void Recheck(PlayerBaseEntity& p);
    bool Revealed(PlayerBaseEntity& p) const;

    std::vector<Engine::Ref<PlayerBaseEntity>> occupants_;
    Engine::Ref<PlayerBaseEntity> local_;
    bool lock_ = false;
    bool reveal_ = false;
    std::set<std::string> botVisibility_;
    bool applied_ = false;
    Engine::RoutineHandle fade_;
    std::vector<std::shared_ptr<Render::Material>> copies_;
};

}  // namespace Quillory::Match
