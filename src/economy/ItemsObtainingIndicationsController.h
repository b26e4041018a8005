#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/FeatureLogger.h"
#include "core/pools/RuntimePool.h"
#include "economy/ItemObtainingIndicationSettings.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "progress/catalog/ItemParams.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

class ItemObtainingIndicationView;
class ItemsObtainingIndicaitionsPanel;

// Makes obtained items fly as icons from a start point to their counters on the visible windows;
// each counter catches up as its icons arrive. One per run (kept across scene loads); it owns the
// pools of panels and icons and the per-item settings.
class ItemsObtainingIndicationsController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct IndicationSetttings {
        int32_t itemIndex = 0;
        ItemObtainingIndicationSettings settings;
    };
    struct Statics {
        Engine::Ref<ItemsObtainingIndicationsController> instance;
        Core::FeatureLogger logger{"ItemsObtainingIndications", true};
    };

    Engine::Ref<Engine::Transform> panelsPoolRoot;
    std::string initialPanel;                 // template path of the panel
    std::vector<std::string> viewsToPrepare;  // one icon template path per item id
    ItemObtainingIndicationSettings defaultIndicationsSettings;
    std::vector<IndicationSetttings> indicationsSettings;

    static ItemsObtainingIndicationsController* Instance();
    static Core::FeatureLogger& Logger();

    void Show(Engine::Transform* parent, const std::vector<ItemParamsPtr>& items, Engine::Transform* startPoint);
    bool HasPool(int32_t itemId) const { return viewPools_.count(itemId) > 0; }
    const ItemObtainingIndicationSettings& GetSettings(int32_t itemId) const;
    ItemObtainingIndicationView* TakeView(int32_t itemId, Engine::Transform* parent);
    void ReturnView(int32_t itemId, ItemObtainingIndicationView* view);
    const std::map<int32_t, Engine::Ref<Engine::Transform>>& GetActualPoints();
    // Icons flying now, over every running batch (for reports).
    int32_t FlyingCount() const;

    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Core::RuntimePool<ItemsObtainingIndicaitionsPanel>> panels_;
    std::map<int32_t, std::unique_ptr<Core::RuntimePool<ItemObtainingIndicationView>>> viewPools_;
    std::map<int32_t, ItemObtainingIndicationSettings> settings_;
    std::map<int32_t, Engine::Ref<Engine::Transform>> points_;
    std::vector<Engine::Ref<ItemsObtainingIndicaitionsPanel>> running_;
    bool pointsDirty_ = true;
    uint64_t stackToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace Quillory
