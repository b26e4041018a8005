#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <tsl/ordered_map.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/realtime/IRemoteCallReceiver.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
class World;
}  // namespace Engine
namespace Realtime {
class RealtimeView;
}

namespace Quillory::Match {

class BaseActiveSceneTrap;
class BaseSceneTrap;
class DoorActiveSceneTrap;
class PlayerBaseEntity;

// A group of automatic traps started together.
struct SceneTrapsGroups {
    Engine::Ref<Engine::GameObject> holder;
    std::vector<Engine::Ref<BaseSceneTrap>> traps;
};

// One entry of the scene's trap table.
struct TrapInfoData {
    Engine::Ref<BaseSceneTrap> _trap;
    std::string ID;
};

// The scene's traps by trap id, the automatic traps' group, the doors closed at the moment, and
// every remote call the traps exchange. No client has authority over the traps: each sends
// requests for the entities it controls, and the server's order decides (the first activation
// that reaches the clients wins).
class SceneTrapSystem : public Engine::Behaviour, public Realtime::IRemoteCallReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Items of the calls, the kind included.
    static constexpr size_t kDamageEffectsItems = 2;
    static constexpr size_t kActivationItems = 3;
    static constexpr size_t kTurretShotItems = 4;

    struct Statics {
        Engine::Ref<SceneTrapSystem> instance;
    };
    static SceneTrapSystem* Instance();

    Engine::Ref<Realtime::RealtimeView> view;
    std::vector<SceneTrapsGroups> Groups;
    tsl::ordered_map<std::string, std::vector<Engine::Ref<BaseActiveSceneTrap>>> TrapsById;
    std::vector<TrapInfoData> _trapInfoReferenceses;
    int32_t CurrentGroupIndex = 0;

    // The doors closed at the moment; callers only read it.
    static std::vector<DoorActiveSceneTrap*> Doors();
    void SetDoorClosed(DoorActiveSceneTrap& door, bool closed);

    BaseSceneTrap* GetTrap(const std::string& id) const;
    std::string TrapIdOf(const BaseSceneTrap* trap) const;
    std::vector<BaseActiveSceneTrap*> TrapsOf(const std::string& id) const;
    void SelectGroup(int32_t index);

    // Authoring: numbers every trap of the world's scene "trap-{n}" into its system's table.
    static void CollectTrapIds(Engine::World& world);
    void RegisterTraps();
    void StartTraps();

    void SendActivation(const std::string& trapId, const std::string& playerId);
    void SendDamageEffects(const std::string& trapId);
    void SendTurretShot(const std::string& trapId, glm::vec3 start, glm::vec3 end);

    void OnActivation(const std::string& trapId, const std::string& playerId);
    void OnDamageEffects(const std::string& trapId);
    // A received shot: fired by each turret of the id that the sender's entity armed.
    void OnTurretShot(const std::string& trapId, const Realtime::RealtimeArgs& args);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override;

private:
    // Whether the call's true sender controls the entity it names.
    bool SenderControls(const std::string& playerId, const Realtime::RealtimeArgs& args) const;
    static bool SenderControls(const PlayerBaseEntity& entity, const Realtime::RealtimeArgs& args);
};

}  // namespace Quillory::Match
