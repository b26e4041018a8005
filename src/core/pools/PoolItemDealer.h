#pragma once
#include <cstdint>
#include <optional>
#include <vector>
#include <glm/glm.hpp>
#include <string>

#include "core/pools/PoolManager.h"
#include "core/pools/PoolRecordGroup.h"
#include "core/pools/PoolType.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/WorldTable.h"

namespace Engine {
class GameObject;
class Transform;
class World;
}  // namespace Engine

namespace Core {

// Names a pooled record for the object that holds it, prepares the record once and hands out and
// takes back its instances. It registers itself with the pool statics of its world, so it is
// neither copied nor moved.
class PoolItemDealer {
public:
    PoolItemDealer();
    // Only sets the flag; registers nothing.
    explicit PoolItemDealer(bool needPrepare);
    virtual ~PoolItemDealer();
    PoolItemDealer(const PoolItemDealer&) = delete;
    PoolItemDealer& operator=(const PoolItemDealer&) = delete;

    // The small fields come first, packed ahead of the name.
    bool needPrepare = true;
    bool needPreactivateObject = false;
    bool prepared = false;
    PoolType poolType = PoolType::Main;
    PoolRecordGroup poolRecordGroup = PoolRecordGroup::Main;
    int32_t countToPrepare = 0;
    std::string recordName;

    bool IsEmpty() const { return recordName.empty(); }
    void Prepare();

    template <class T>
    T* Get(Engine::Transform* parent) {
        if (!prepared) Prepare();
        PoolManager* m = PoolManager::Instance();
        if (!m) {
            Engine::Debug::LogError("[PoolManager] no pool manager to take '" + recordName + "' from");
            return nullptr;
        }
        return m->Get<T>(poolRecordGroup, recordName, parent);
    }
    Engine::GameObject* Take(Engine::Transform* parent);
    // An effect from the record: taken under the parent, placed when a position is given, switched
    // on and its particles started. None for an empty record or an empty pool.
    Engine::GameObject* PlayEffect(Engine::Transform* parent, std::optional<glm::vec3> position = std::nullopt,
                                   const std::vector<float>& parameters = {});
    void Return(Engine::GameObject* instance);

    // Instances prepared for one dealer: half its count, rounded up.
    static int32_t PreparedCount(int32_t countToPrepare);

protected:
    virtual PoolType DealerPoolType() const { return PoolType::Main; }

private:
    Engine::World* StaticsWorld();
    Engine::WorldId world_;  // by id: a dealer may outlive its world
};

// Reads the serialised configuration fields into an existing dealer (it stays registered).
void from_json(const Engine::Json& j, PoolItemDealer& d);

}  // namespace Core
