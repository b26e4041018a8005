#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "progress/catalog/ItemParams.h"
#include "economy/ItemObtainingIndicationSettings.h"
#include "ui/WindowBase.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

class ItemObtainingIndicationView;

// One batch of flying icons: each item's amount split over its icons, thrown one after another;
// the batch ends when every icon arrived or when the top window changes (the rest finish at once).
class ItemsObtainingIndicaitionsPanel : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Split {
        int32_t per = 0;   // amount of each full icon
        int32_t full = 0;  // icons of `per`
        int32_t rest = 0;  // amount of the last icon (none when 0)
        int32_t views = 0;
    };
    // The icons an amount of the item becomes (experience, 4003, is spread over 15).
    static Split SplitFor(int32_t itemId, int32_t count, const ItemObtainingIndicationSettings& settings);

    float viewsThrowDelay = 0.1f;
    Engine::Ref<Gui::Panel> panel;

    Engine::Event<ItemsObtainingIndicaitionsPanel*> Finished;

    void Run(const std::vector<ItemParamsPtr>& items,
             const std::map<int32_t, Engine::Ref<Engine::Transform>>& points, Engine::Transform* startPoint);
    int32_t ActiveCount() const { return activeCount_; }
    // Icons started so far in this batch (for reports).
    int32_t StartedCount() const { return started_; }

    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine IconRoutine(ItemParamsPtr item, float delay, Engine::Ref<Engine::Transform> start,
                                Engine::Ref<Engine::Transform> point);
    void OnViewFinished(ItemObtainingIndicationView* view);
    void StartFinishing();
    Engine::Routine Finishing();
    void Unsubscribe();

    std::vector<Engine::Ref<ItemObtainingIndicationView>> active_;
    std::map<int32_t, uint64_t> viewTokens_;
    Engine::Ref<UI::WindowBase> topWindow_;
    uint64_t stackToken_ = 0;
    bool stackSubscribed_ = false;
    int32_t activeCount_ = 0;
    int32_t started_ = 0;
    Engine::RoutineHandle finishing_;
};

}  // namespace Quillory
