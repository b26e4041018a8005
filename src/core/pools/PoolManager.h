#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/pools/PoolManagerRecords.h"
#include "core/pools/PoolRecordGroup.h"
#include "core/pools/PoolType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Core {

class PoolItemDealer;

// Serves pre-instantiated, inactive instances of pooled templates by record group and record name.
// One lives in each match scene; the instances belong to it and end with its scene.
class PoolManager : public Engine::Behaviour {
public:
    // A record to prepare when the manager starts.
    struct PoolElement {
        PoolType poolType = PoolType::Main;
        PoolRecordGroup poolRecordGroup = PoolRecordGroup::Main;
        std::string recordName;
        int32_t countToPrepare = 0;
        bool needPreactivateObject = false;
    };

    // One pooled instance.
    struct PooledItem {
        Engine::Ref<Engine::GameObject> go;
        bool isFree = true;
    };

    static constexpr std::array<std::pair<PoolRecordGroup, std::string_view>, 4> poolTypesPathes = {{
        {PoolRecordGroup::Main, "PoolMainRecords"},
        {PoolRecordGroup::UI, "PoolUIRecords"},
        {PoolRecordGroup::Bullets, "PoolBulletsRecords"},
        {PoolRecordGroup::Explosions, "PoolExplosionsRecords"},
    }};

    struct Statics {
        Engine::Ref<PoolManager> Instance;
        Engine::Event<> PrepareRequested;
        // Dealers that asked for preparation while no manager existed.
        std::vector<PoolItemDealer*> pendingDealers;
        // Each records asset is loaded once per world and reused by later managers.
        std::unordered_map<int32_t, std::shared_ptr<PoolManagerRecords>> records;
    };

    static PoolManager* Instance();
    static Engine::Event<>& PrepareRequested();
    // The statics of `world` when they exist (never creates them).
    static Statics* FindStatics(Engine::World* world);

    // Serialised.
    std::vector<PoolElement> poolItems;
    // Storage parents of free instances of pool type Main and UI; unset means the manager's own object.
    Engine::Ref<Engine::Transform> parentForUIObjects;
    Engine::Ref<Engine::Transform> parentForObjects;
    void SetParentForObjects(Engine::Transform* parent);
    void SetParentForUIObjects(Engine::Transform* parent);

    template <class T>
    T* Get(PoolRecordGroup group, const std::string& recordName, Engine::Transform* parent) {
        Engine::GameObject* go = Take(group, recordName, parent);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Uses the group of the first element of `poolItems` with this name.
    template <class T>
    T* Get(const std::string& recordName, Engine::Transform* parent) {
        const PoolElement* e = FindElement(recordName);
        return e ? Get<T>(e->poolRecordGroup, recordName, parent) : nullptr;
    }
    Engine::GameObject* Take(PoolRecordGroup group, const std::string& recordName, Engine::Transform* parent);
    void ReturnToPool(PoolType poolType, const std::string& recordName, Engine::GameObject* instance);
    // Uses the pool type of the first element of `poolItems` with this name.
    void ReturnToPool(const std::string& recordName, Engine::GameObject* instance);
    Engine::RoutineHandle ReturnDelayed(const PoolItemDealer& dealer, Engine::GameObject* instance, float delay);
    // Prepares records until a frame passes in which none was prepared.
    void Prepare();
    void WalkItems();
    bool IsBelowFirstThreshold(PoolRecordGroup group, const std::string& recordName);
    void PrepareRecord(PoolType poolType, PoolRecordGroup group, const std::string& recordName, int32_t count,
                       bool preactivate);

    // Inspection.
    size_t InstanceCount(const std::string& recordName) const;
    size_t FreeCount(const std::string& recordName) const;
    bool IsFree(const std::string& recordName, const Engine::GameObject* instance) const;
    bool IsPreparing() const { return preparePass_.IsRunning(); }
    Engine::Transform* StorageParent(PoolType poolType) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using TemplateTable = std::unordered_map<std::string, std::shared_ptr<const Engine::Template>>;

    static Statics& S();
    const PoolElement* FindElement(const std::string& recordName) const;
    Engine::GameObject* CreateInstance(PoolRecordGroup group, const std::string& recordName,
                                       Engine::Transform* parent);
    Engine::Routine PreparePass();

    // Set once a storage parent was given, so that a destroyed one is told apart from none.
    bool parentForObjectsSet_ = false;
    bool parentForUIObjectsSet_ = false;

    std::array<TemplateTable, 4> templates_;
    std::array<std::shared_ptr<PoolManagerRecords>, 4> records_;
    std::unordered_map<std::string, std::vector<PooledItem>> items_;
    bool preparedThisFrame = false;
    Engine::RoutineHandle preparePass_;
};

void from_json(const Engine::Json& j, PoolManager::PoolElement& e);

}  // namespace Core
