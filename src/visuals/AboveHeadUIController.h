#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pools/PoolItemUIDealer.h"
#include "matchbase/GameMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {
class IDamageable;
}
namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine
namespace Quillory::Match {
class AboveHeadUIContainer;
class PlayerBaseEntity;
}  // namespace Quillory::Match

namespace Quillory {

// The match interface's registry of above-head containers, one per anchor, taken from the
// interface pool by a record named after the mode and the owner's side ("MobContainer" for mobs
// and damageables), placed over their anchors every frame and returned to the pool.
class AboveHeadUIController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    struct Statics {
        Engine::Ref<AboveHeadUIController> instance;
    };
    // The registry of the match interface the current world shows, if any.
    static AboveHeadUIController* Instance();

    static constexpr const char* kMobRecord = "MobContainer";
    // "CommonContainer", "GemsGrabContainer", "TutorContainer"; none for a mode without one.
    static std::optional<std::string> ModePrefix(Match::GameMode mode);
    // The prefix and "My", "Teammate" or "Enemy".
    static std::optional<std::string> PlayerRecord(Match::GameMode mode, bool local, bool teammate);

    Engine::Ref<Engine::Transform> panelForContainers;

    Match::AboveHeadUIContainer* GetPlayerContainer(Match::PlayerBaseEntity& player, Engine::Transform* anchor,
                                                    float heightOffset, Match::GameMode mode);
    Match::AboveHeadUIContainer* GetMobContainer(CombatConstructionSystem::IDamageable* mob, Engine::Transform* anchor,
                                                 float heightOffset);
    Match::AboveHeadUIContainer* GetDamageableContainer(CombatConstructionSystem::IDamageable* damageable,
                                                        Engine::Transform* anchor, float heightOffset);
    // Death hides the container, a respawn shows it, a forced invisibility hides it while it lasts.
    void BindPlayer(Match::AboveHeadUIContainer& container, Match::PlayerBaseEntity& player);
    void RemoveByAnchor(Engine::Transform* anchor, bool flag = false);
    void Remove(Match::AboveHeadUIContainer* container);

    size_t Count() const { return entries_.size(); }
    Match::AboveHeadUIContainer* ContainerOf(Engine::Transform* anchor) const;

    void Awake() override;
    void OnDestroy() override;
    // Following containers stand on the interface where the match camera shows their anchors,
    // raised by their offsets; without the cameras they stay where they are.
    void LateUpdate() override;

private:
    struct Entry {
        Engine::Ref<Engine::Transform> anchor;
        Engine::Ref<Match::AboveHeadUIContainer> container;
        Engine::Ref<Match::PlayerBaseEntity> player;
    };
    Match::AboveHeadUIContainer* Take(const std::string& record, Engine::Transform* anchor, float heightOffset);
    void Unbind(Entry& entry);
    void Return(Match::AboveHeadUIContainer& container, const std::string& record);
    Entry* Find(Engine::Transform* anchor);

    std::vector<Entry> entries_;
    std::map<std::string, std::unique_ptr<Core::PoolItemUIDealer>> dealers_;
};

}  // namespace Quillory
