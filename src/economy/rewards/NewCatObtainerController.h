#pragma once
#include <cstdint>
#include <memory>

#include "core/singletons/DontDestroySingletonBehavior.h"
#include "platform/engine/Event.h"
#include "progress/catalog/ItemParams.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

class InventoryItem;

// Reacts to every obtained item: a new cat gets its first rank and level, and cat trophies that
// pass rank thresholds grant the rank items, inside the batch the trophies came in.
class NewCatObtainerController : public Core::DontDestroySingletonBehavior<NewCatObtainerController> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static void GrantNewCatItems(int32_t catId);
    // Ranks the selected cat has still to gain for its trophies (0 or less: none).
    static int32_t RankRise();
    static void OnItemObtained(const std::shared_ptr<InventoryItem>& owned, const ItemParamsPtr& obtained);

    void OnDestroy() override;

protected:
    void SingletonAwake() override;

private:
    Engine::Event<const std::shared_ptr<InventoryItem>&, const ItemParamsPtr&>::Token token_ = 0;
};

}  // namespace Quillory
