/*
 * Keeps the generators of a scene by ID and gives access to them through one manager per world.
 * Generators call Register and SendGeneratorInfo; the plugin's orders arrive in OnEventFired and
 * end in GenerateAt.
 */
#pragma once
#include <cstdint>
#include <unordered_set>

#include <tsl/ordered_map.h>

#include "match/room/ViewIDSetUpBehaviour.h"
#include "matchbase/PickableType.h"
#include "platform/engine/Ref.h"
#include "platform/realtime/IRemoteCallReceiver.h"

namespace Engine {
class ComponentRegistry;
class World;
}  // namespace Engine

namespace Quillory::Match {

class PickableGenerator;

// The registry of the scene's pickable generators: reports them to the room plugin and lets one
// produce its pickable when the plugin says so.
class PickableGeneratorsManager : public ViewIDSetUpBehaviour, public Realtime::IRemoteCallReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        Engine::Ref<PickableGeneratorsManager> instance;
    };
    static PickableGeneratorsManager* Instance();
    static PickableGeneratorsManager* Of(Engine::World& world);

    PickableGeneratorsManager();

    void Register(PickableGenerator& generator);
    void SendGeneratorInfo(PickableGenerator& generator);
    const std::unordered_set<PickableType>& GeneratorTypes() const { return types_; }
    // Null for an unknown ID and for a generator whose reference no longer resolves.
    PickableGenerator* Find(int32_t id) const;

    void Awake() override;
    void OnDestroy() override;
    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override;

private:
    // A null target or stamp means that the plugin did not send it.
    void GenerateAt(int32_t generatorId, int32_t pickableId, const glm::vec3* target, const int32_t* stamp);

    tsl::ordered_map<int32_t, Engine::Ref<PickableGenerator>> generators_;
    // Types are only added, so one stays listed after its generator is gone.
    std::unordered_set<PickableType> types_;
};

}  // namespace Quillory::Match
